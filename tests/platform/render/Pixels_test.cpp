/*
 * Checks that pixel bytes have one owner at a time and survive a trip through PNG. The first test
 * adopts a heap buffer with a counting release function and follows it through moves and a copy;
 * the second writes an image to disk, reads the file back and compares the bytes.
 */
#include "platform/render/Pixels.h"
#include "RenderFixture.h"
#include "platform/render/PngCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Outlives each test, so a test that counts releases must zero it before adopting anything.
int releases = 0;

void CountRelease(void* owner) {
    ++releases;
    delete[] static_cast<std::uint8_t*>(owner);
}

TEST(PixelBytesTest, AdoptedBytesAreReleasedOnceWhereverTheyMoveAndCopiesAreTheirOwn) {
    releases = 0;
    {
        auto* buffer = new std::uint8_t[4]{1, 2, 3, 4};
        PixelBytes adopted = PixelBytes::Adopt(buffer, 4, buffer, CountRelease);
        PixelBytes moved = std::move(adopted);
        EXPECT_TRUE(adopted.empty());  // what a move leaves is specified: empty
        EXPECT_EQ(moved.data(), buffer);

        PixelBytes copy = moved;
        copy[0] = 9;
        EXPECT_NE(copy.data(), buffer);
        EXPECT_EQ(moved[0], 1);
        EXPECT_FALSE(copy == moved);
        copy[0] = 1;
        EXPECT_TRUE(copy == moved);

        PixelBytes assigned(2);
        // Move assignment replaces the two bytes held here with the adopted buffer. The count must
        // still be 0, and leaving the scope destroys all four objects yet releases the buffer
        // once.
        assigned = std::move(moved);
        EXPECT_EQ(releases, 0);
    }
    EXPECT_EQ(releases, 1);
}

// Decoding hands the decoder's own buffer over; the pixels must be exactly those written.
TEST(PixelBytesTest, APngDecodesToExactlyThePixelsItWasWrittenFrom) {
    PixelImage written(7, 5, PixelFormat::Rgba32);
    for (std::size_t at = 0; at < written.bytes.size(); ++at) {
        // The cast wraps at 256, so byte 20 is 265 - 256 = 9. Alpha varies too (byte 3 is 44), so
        // a change to half-transparent pixels would show.
        written.bytes[at] = static_cast<std::uint8_t>(at * 13 + 5);
    }
    const std::filesystem::path file = rendertest::TestOutputFolder() / "pixel-bytes-round-trip.png";
    std::string whyNot;
    ASSERT_TRUE(WritePng(written.View(), file, whyNot)) << whyNot;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::optional<PixelImage> decoded = TryDecodePngPixels(png, whyNot);
    ASSERT_TRUE(decoded) << whyNot;
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->format, PixelFormat::Rgba32);
    EXPECT_TRUE(decoded->bytes == written.bytes);
}

}  // namespace
}  // namespace engine

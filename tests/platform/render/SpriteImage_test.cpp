#include "platform/render/SpriteImage.h"
#include "RenderFixture.h"
#include "platform/render/PngCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// A small picture whose every pixel differs, written as a PNG and read back as its bytes.
std::vector<std::uint8_t> GradientPng(const std::string& name) {
    PixelImage pixels(5, 3, PixelFormat::Rgba32);
    for (std::size_t at = 0; at < pixels.bytes.size(); ++at) {
        pixels.bytes[at] = static_cast<std::uint8_t>(at * 7 + 1);
    }
    const std::filesystem::path file = rendertest::TestOutputFolder() / (name + ".png");
    std::string whyNot;
    EXPECT_TRUE(WritePng(pixels.View(), file, whyNot)) << whyNot;
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void EndFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        SpriteImage::LetGoOfIdlePixels();
    }
}

TEST(SpriteImageTest, FilePixelsGoWhenIdleAndComeBackTheSame) {
    // Other tests' images let go first, so that the figures below are this image's.
    EndFrames(SpriteImage::kKeepFrames + 1);
    auto image = SpriteImage::DecodePng(GradientPng("idle-pixels"), "gradient");
    ASSERT_TRUE(image);
    const std::size_t before = SpriteImage::HeldFilePixelBytes();
    const engine::PixelBytes first = image->Pixels()->bytes;
    const std::uint64_t identity = image->Identity();
    ASSERT_EQ(first.size(), 5u * 3u * 4u);

    // Asked for every frame, they stay.
    for (std::uint64_t i = 0; i <= SpriteImage::kKeepFrames + 2; ++i) {
        EXPECT_EQ(image->Pixels()->bytes.size(), first.size());
        EndFrames(1);
    }
    EXPECT_EQ(SpriteImage::HeldFilePixelBytes(), before);

    // A reader holding them keeps them readable after the image let go.
    std::shared_ptr<const PixelImage> held = image->Pixels();
    EndFrames(SpriteImage::kKeepFrames + 1);
    EXPECT_EQ(SpriteImage::HeldFilePixelBytes(), before - first.size());
    EXPECT_EQ(held->bytes, first);
    held.reset();

    EXPECT_EQ(image->Pixels()->bytes, first) << "decoded again, the same pixels";
    EXPECT_EQ(image->Identity(), identity);
    EXPECT_EQ(image->Size(), glm::ivec2(5, 3));
    EXPECT_EQ(SpriteImage::HeldFilePixelBytes(), before);
}

TEST(SpriteImageTest, PixelsMadeInCodeAreKept) {
    PixelImage pixels(2, 2, PixelFormat::Rgba32);
    pixels.bytes[0] = 9;
    auto image = SpriteImage::FromPixels(std::move(pixels), "made");
    const PixelImage* before = image->Pixels().get();
    EndFrames(SpriteImage::kKeepFrames + 1);
    EXPECT_EQ(image->Pixels().get(), before);
    EXPECT_EQ(image->Pixels()->bytes[0], 9);
}

}  // namespace
}  // namespace engine

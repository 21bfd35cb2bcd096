#include "platform/render/PixelLook.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Rgba32 pixels are the bytes R, G, B, A in memory whatever the machine's byte order.
constexpr int kAlphaByte = 3;

// The word whose alpha byte is all ones and whose colour bytes are zero, in memory order.
std::uint32_t AlphaMask() {
    const std::uint8_t bytes[4] = {0, 0, 0, 0xFF};
    std::uint32_t mask = 0;
    std::memcpy(&mask, bytes, sizeof mask);
    return mask;
}

}  // namespace

PixelLook ReadPixelLook(const PixelView& pixels) {
    PixelLook look;
    if (pixels.format != PixelFormat::Rgba32) {
        return look;
    }
    if (pixels.width <= 0 || pixels.height <= 0) {
        look.transparent = true;
        return look;
    }
    std::uint32_t first = 0;
    std::memcpy(&first, pixels.data, sizeof first);
    // AND, OR and XOR over whole pixels, with no branch in the loop.
    std::uint32_t all = ~0u;      // bits set in every pixel
    std::uint32_t any = 0;        // bits set in some pixel
    std::uint32_t different = 0;  // bits where some pixel differs from the first
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        for (int x = 0; x < pixels.width; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, row + x * 4, sizeof word);
            all &= word;
            any |= word;
            different |= word ^ first;
        }
    }
    const std::uint32_t alpha = AlphaMask();
    look.transparent = (any & alpha) == 0;
    look.opaque = (all & alpha) == alpha;
    if (different == 0) {
        look.flat = Rgba8{pixels.data[0], pixels.data[1], pixels.data[2], pixels.data[kAlphaByte]};
    }
    return look;
}

}  // namespace engine

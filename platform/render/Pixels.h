#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// How an image's 32-bit pixels lie in memory.
enum class PixelFormat : std::uint8_t {
    Rgba32,    // bytes R, G, B, A: the images the game loads and makes
    Argb8888,  // one machine word 0xAARRGGBB each: what text is drawn into
};

// Pixels someone else holds, rows `pitch` bytes apart.
struct PixelView {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    PixelFormat format = PixelFormat::Rgba32;
};

// Pixels someone else holds that are to be written, rows `pitch` bytes apart.
struct PixelSpan {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    PixelFormat format = PixelFormat::Rgba32;
};

// Pixels in memory, rows packed one after another.
struct PixelImage {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba32;
    std::vector<std::uint8_t> bytes;  // width * height * 4

    PixelImage() = default;
    PixelImage(int w, int h, PixelFormat f)
        : width(w),
          height(h),
          format(f),
          bytes(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u) {}

    int Pitch() const { return width * 4; }
    std::uint8_t* Row(int y) { return bytes.data() + static_cast<std::ptrdiff_t>(y) * Pitch(); }
    PixelView View() const { return {bytes.data(), width, height, Pitch(), format}; }
};

}  // namespace engine

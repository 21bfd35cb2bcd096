#pragma once

#include "platform/render/Color.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

// A colour as drawing back-ends take it: straight (not premultiplied) RGBA, a byte each.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

constexpr Rgba8 ToRgba8(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// A triangle corner in window pixels (y down) with its colour and its texture coordinate (0..1
// across the image, y down).
struct DrawVertex {
    glm::vec2 position{0.0f, 0.0f};
    Rgba8 color;
    glm::vec2 uv{0.0f, 0.0f};
};

// Whole pixels of a window (x right, y down) or of an image (from its upper-left corner).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine

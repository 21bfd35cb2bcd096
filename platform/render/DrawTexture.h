#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

// How a texture is sampled when it is drawn larger or smaller than its pixels.
enum class TextureSampling : std::uint8_t {
    Nearest,  // the nearest pixel: text, which is drawn at its own size
    Linear,   // blended between neighbours: sprites and the console's font atlas
};

// Whether every pixel of a texture about to be made has alpha 255. A target may keep an opaque
// one in a layout of its own that copies onto it faster; it draws the same picture either way.
enum class TextureOpacity : std::uint8_t {
    SeeThrough,
    Opaque,
};

// Pixels a draw target holds for drawing again and again (a block of text, the console's font
// atlas), made by that target and drawn only on it. Whoever asked for it owns it; it may outlive
// its target, which then has freed it already.
class DrawTexture {
public:
    virtual ~DrawTexture() = default;
    virtual glm::ivec2 Size() const = 0;
};

}  // namespace engine

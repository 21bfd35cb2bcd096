#pragma once

#include "platform/render/Pixels.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// The pixels of one image, kept in memory as 32-bit RGBA (Rgba32). Drawing back-ends make their
// own textures from it, since a texture belongs to one renderer.
class SpriteImage {
public:
    // The image a PNG file holds; nullptr (with a log line naming `name`) when it is no PNG.
    static std::shared_ptr<const SpriteImage> DecodePng(std::span<const std::uint8_t> png, std::string name);
    // Takes over pixels made in code (turned into RGBA when they are not).
    static std::shared_ptr<const SpriteImage> FromPixels(PixelImage pixels, std::string name);

    const std::string& Name() const { return name_; }
    glm::ivec2 Size() const { return {pixels_.width, pixels_.height}; }
    PixelView Pixels() const { return pixels_.View(); }
    // Changes whenever the pixels might have changed, so back-ends know to remake textures.
    std::uint64_t Identity() const { return identity_; }

private:
    SpriteImage(PixelImage pixels, std::string name);

    PixelImage pixels_;
    std::string name_;
    std::uint64_t identity_;
};

}  // namespace engine

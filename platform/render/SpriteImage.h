#pragma once

#include "platform/render/Pixels.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The pixels of one image as 32-bit RGBA (Rgba32). Drawing back-ends make their own textures
// from them, since a texture belongs to one renderer.
//
// Once a back-end has made what it draws from (textures, stretched copies, what each piece holds)
// it asks for the pixels again only when it draws the image in a new way, so an image read from
// a PNG file lets go of its decoded pixels when they have not been asked for in kKeepFrames
// frames and decodes its file again on the next request: otherwise every image would sit in
// memory twice, beside its texture, for the whole run. Pixels made in code are kept.
class SpriteImage {
public:
    // The image a PNG file holds; nullptr (with a log line naming `name`) when it is no PNG.
    static std::shared_ptr<const SpriteImage> DecodePng(std::vector<std::uint8_t> png, std::string name);
    // The image of a PNG file decoded already (on another thread), `pixels` being its Rgba32 pixels.
    static std::shared_ptr<const SpriteImage> FromDecodedPng(PixelImage pixels, std::vector<std::uint8_t> png,
                                                             std::string name);
    // Takes over pixels made in code (turned into RGBA when they are not).
    static std::shared_ptr<const SpriteImage> FromPixels(PixelImage pixels, std::string name);

    ~SpriteImage();
    SpriteImage(const SpriteImage&) = delete;
    SpriteImage& operator=(const SpriteImage&) = delete;

    const std::string& Name() const { return name_; }
    glm::ivec2 Size() const { return size_; }
    // The pixels, which stay valid while the returned pointer is held; never null.
    std::shared_ptr<const PixelImage> Pixels() const;
    // Changes whenever the pixels might have changed, so back-ends know to remake textures.
    // Pixels decoded again are the same pixels: the identity stays.
    std::uint64_t Identity() const { return identity_; }

    // Ends a frame: images read from files let go of pixels not asked for in kKeepFrames frames.
    // The display calls it after drawing; without it, pixels are kept.
    static void LetGoOfIdlePixels();
    // Bytes of decoded pixels that images read from files hold now.
    static std::size_t HeldFilePixelBytes();

    static constexpr std::uint64_t kKeepFrames = 30;

private:
    SpriteImage(PixelImage pixels, std::vector<std::uint8_t> png, std::string name);

    std::vector<std::uint8_t> png_;  // empty for pixels made in code
    std::string name_;
    glm::ivec2 size_;
    std::uint64_t identity_;
    // Guarded by the registry's lock of images that hold decoded pixels (SpriteImage.cpp).
    mutable std::shared_ptr<const PixelImage> pixels_;
    mutable std::uint64_t lastAskedFrame_ = 0;
};

}  // namespace engine

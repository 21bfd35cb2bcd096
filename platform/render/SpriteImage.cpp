#include "platform/render/SpriteImage.h"

#include "platform/render/PngCodec.h"

#include <atomic>
#include <cstring>

namespace engine {
namespace {

std::uint64_t NextIdentity() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Each 0xAARRGGBB word as the bytes R, G, B, A.
void MakeRgba(PixelImage& pixels) {
    for (std::size_t at = 0; at + 4 <= pixels.bytes.size(); at += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, pixels.bytes.data() + at, sizeof word);
        pixels.bytes[at + 0] = static_cast<std::uint8_t>(word >> 16);
        pixels.bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
        pixels.bytes[at + 2] = static_cast<std::uint8_t>(word);
        pixels.bytes[at + 3] = static_cast<std::uint8_t>(word >> 24);
    }
    pixels.format = PixelFormat::Rgba32;
}

}  // namespace

SpriteImage::SpriteImage(PixelImage pixels, std::string name)
    : pixels_(std::move(pixels)), name_(std::move(name)), identity_(NextIdentity()) {}

std::shared_ptr<const SpriteImage> SpriteImage::DecodePng(std::span<const std::uint8_t> png,
                                                          std::string name) {
    std::optional<PixelImage> pixels = DecodePngPixels(png, name);
    if (!pixels) {
        return nullptr;
    }
    return FromPixels(std::move(*pixels), std::move(name));
}

std::shared_ptr<const SpriteImage> SpriteImage::FromPixels(PixelImage pixels, std::string name) {
    if (pixels.format != PixelFormat::Rgba32) {
        MakeRgba(pixels);
    }
    return std::shared_ptr<const SpriteImage>(new SpriteImage(std::move(pixels), std::move(name)));
}

}  // namespace engine

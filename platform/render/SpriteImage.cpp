#include "platform/render/SpriteImage.h"

#include "platform/base/Log.h"
#include "platform/render/PngCodec.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>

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

// The images read from files that hold their decoded pixels. Images are decoded on the loading
// thread and drawn on the main one, so one lock guards the list and every image's pixels.
struct HeldPixels {
    std::mutex lock;
    std::vector<const SpriteImage*> images;
    std::uint64_t frame = 0;
};

// Never destroyed: images kept by other function-local caches (the sprite cache's) are destroyed
// at exit after this file's statics would be, and still take themselves off the list then.
HeldPixels& Held() {
    alignas(HeldPixels) static std::byte storage[sizeof(HeldPixels)];
    static HeldPixels* const held = new (storage) HeldPixels;
    return *held;
}

std::size_t BytesOf(const PixelImage& pixels) {
    return pixels.bytes.size();
}

}  // namespace

SpriteImage::SpriteImage(PixelImage pixels, std::vector<std::uint8_t> png, std::string name)
    : png_(std::move(png)),
      name_(std::move(name)),
      size_(pixels.width, pixels.height),
      identity_(NextIdentity()),
      pixels_(std::make_shared<const PixelImage>(std::move(pixels))) {
    if (png_.empty()) {
        return;
    }
    HeldPixels& held = Held();
    std::lock_guard guard(held.lock);
    lastAskedFrame_ = held.frame;
    held.images.push_back(this);
}

SpriteImage::~SpriteImage() {
    if (png_.empty()) {
        return;
    }
    HeldPixels& held = Held();
    std::lock_guard guard(held.lock);
    std::erase(held.images, this);
}

std::shared_ptr<const SpriteImage> SpriteImage::DecodePng(std::vector<std::uint8_t> png, std::string name) {
    std::optional<PixelImage> pixels = DecodePngPixels(png, name);
    if (!pixels) {
        return nullptr;
    }
    return std::shared_ptr<const SpriteImage>(
        new SpriteImage(std::move(*pixels), std::move(png), std::move(name)));
}

std::shared_ptr<const SpriteImage> SpriteImage::FromDecodedPng(PixelImage pixels,
                                                               std::vector<std::uint8_t> png,
                                                               std::string name) {
    return std::shared_ptr<const SpriteImage>(
        new SpriteImage(std::move(pixels), std::move(png), std::move(name)));
}

std::shared_ptr<const SpriteImage> SpriteImage::FromPixels(PixelImage pixels, std::string name) {
    if (pixels.format != PixelFormat::Rgba32) {
        MakeRgba(pixels);
    }
    return std::shared_ptr<const SpriteImage>(new SpriteImage(std::move(pixels), {}, std::move(name)));
}

std::shared_ptr<const PixelImage> SpriteImage::Pixels() const {
    if (png_.empty()) {
        return pixels_;
    }
    HeldPixels& held = Held();
    std::lock_guard guard(held.lock);
    lastAskedFrame_ = held.frame;
    if (pixels_) {
        return pixels_;
    }
    std::optional<PixelImage> decoded = DecodePngPixels(png_, name_);
    if (!decoded || decoded->width != size_.x || decoded->height != size_.y) {
        // The file decoded once already; should it ever fail, the image is drawn as nothing
        // rather than at another size.
        Log::Errorf("[SpriteImage] '{}' could not be decoded again", name_);
        decoded = PixelImage(size_.x, size_.y, PixelFormat::Rgba32);
    }
    pixels_ = std::make_shared<const PixelImage>(std::move(*decoded));
    held.images.push_back(this);
    return pixels_;
}

void SpriteImage::LetGoOfIdlePixels() {
    HeldPixels& held = Held();
    std::lock_guard guard(held.lock);
    ++held.frame;
    std::erase_if(held.images, [&](const SpriteImage* image) {
        if (image->lastAskedFrame_ + kKeepFrames >= held.frame) {
            return false;
        }
        // Whoever still reads them holds their own reference until done.
        image->pixels_.reset();
        return true;
    });
}

std::size_t SpriteImage::HeldFilePixelBytes() {
    HeldPixels& held = Held();
    std::lock_guard guard(held.lock);
    std::size_t bytes = 0;
    for (const SpriteImage* image : held.images) {
        bytes += image->pixels_ ? BytesOf(*image->pixels_) : 0;
    }
    return bytes;
}

}  // namespace engine

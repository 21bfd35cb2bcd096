#include "platform/render/SpriteImage.h"

#include "platform/base/Log.h"

#include <SDL_image.h>

#include <atomic>

namespace engine {
namespace {

std::uint64_t NextIdentity() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

SpriteImage::SpriteImage(SurfaceHandle surface, std::string name)
    : surface_(std::move(surface)), name_(std::move(name)), identity_(NextIdentity()) {}

std::shared_ptr<const SpriteImage> SpriteImage::LoadPng(const std::filesystem::path& file) {
    SurfaceHandle loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        Log::Errorf("[SpriteImage] cannot load '{}': {}", file.string(), IMG_GetError());
        return nullptr;
    }
    return FromSurface(std::move(loaded), file.stem().string());
}

std::shared_ptr<const SpriteImage> SpriteImage::FromSurface(SurfaceHandle surface, std::string name) {
    if (!surface) {
        return nullptr;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) {
            Log::Errorf("[SpriteImage] cannot convert '{}': {}", name, SDL_GetError());
            return nullptr;
        }
    }
    return std::shared_ptr<const SpriteImage>(new SpriteImage(std::move(surface), std::move(name)));
}

}  // namespace engine

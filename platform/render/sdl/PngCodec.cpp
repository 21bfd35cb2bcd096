#include "platform/render/PngCodec.h"

#include "platform/base/Log.h"
#include "platform/render/sdl/SdlSurfaces.h"

#include <SDL_image.h>

#include <system_error>

namespace engine {

std::optional<PixelImage> DecodePngPixels(std::span<const std::uint8_t> png, std::string_view name) {
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SurfaceHandle decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!decoded) {
        Log::Errorf("[SpriteImage] cannot decode '{}': {}", name, IMG_GetError());
        return std::nullopt;
    }
    std::optional<PixelImage> pixels = PixelsOf(*decoded, PixelFormat::Rgba32);
    if (!pixels) {
        Log::Errorf("[SpriteImage] cannot convert '{}': {}", name, SDL_GetError());
    }
    return pixels;
}

bool WritePng(const PixelView& pixels, const std::filesystem::path& file, std::string& whyNot) {
    SurfaceHandle surface = SurfaceOver(pixels);
    if (!surface) {
        whyNot = SDL_GetError();
        return false;
    }
    return SavePngFile(*surface, file, whyNot);
}

bool SavePngFile(SDL_Surface& surface, const std::filesystem::path& file, std::string& whyNot) {
    std::error_code ignored;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    if (IMG_SavePNG(&surface, file.string().c_str()) != 0) {
        whyNot = IMG_GetError();
        return false;
    }
    return true;
}

bool SaveRendererPng(SDL_Renderer& renderer, const std::filesystem::path& file, std::string& whyNot) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0) {
        whyNot = SDL_GetError();
        return false;
    }
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        whyNot = SDL_GetError();
        return false;
    }
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) !=
        0) {
        whyNot = SDL_GetError();
        return false;
    }
    return SavePngFile(*surface, file, whyNot);
}

}  // namespace engine

/*
 * Converts between PNG data and pixels through SDL_image: bytes in memory become Rgba32 images,
 * and pixel views, surfaces or a renderer's picture become files. The writers all end in
 * SavePngFile, which creates the folder first. Failures come back as text in `whyNot`; only
 * DecodePngPixels logs them itself.
 */
#include "platform/render/PngCodec.h"

#include "platform/base/Log.h"
#include "platform/render/sdl/SdlSurfaces.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <system_error>

namespace engine {

namespace {

// SDL keeps the text of an error per thread and frees it itself only for threads it started;
// images are also decoded on threads of our own.
struct SdlThreadErrors {
    ~SdlThreadErrors() { SDL_TLSCleanup(); }
};

}  // namespace

std::optional<PixelImage> TryDecodePngPixels(std::span<const std::uint8_t> png, std::string& whyNot) {
    // Created the first time a thread decodes here and destroyed when that thread ends, which is
    // when its error text is freed.
    thread_local SdlThreadErrors freedAtThreadExit;
    static_cast<void>(freedAtThreadExit);
    // The stream reads the caller's bytes in place, so they must last until decoding is done. An
    // empty span gives no stream and leaves by the error path below.
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes SDL_image close the stream, also when loading fails.
    SurfaceHandle decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!decoded) {
        whyNot = IMG_GetError();
        return std::nullopt;
    }
    std::optional<PixelImage> pixels = PixelsOf(std::move(decoded), PixelFormat::Rgba32);
    if (!pixels) {
        whyNot = std::string("cannot convert its pixels: ") + SDL_GetError();
    }
    return pixels;
}

std::optional<PixelImage> DecodePngPixels(std::span<const std::uint8_t> png, std::string_view name) {
    std::string whyNot;
    std::optional<PixelImage> pixels = TryDecodePngPixels(png, whyNot);
    if (!pixels) {
        Log::Errorf("[SpriteImage] cannot decode '{}': {}", name, whyNot);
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
    // A failure to make the folder is not reported on its own, because saving into a missing
    // folder then fails with an error of its own.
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

// Reads what the renderer has drawn so far, so call it before the frame is presented; SDL does not
// promise the picture afterwards.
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
    // The pixels are asked for in the surface's own format and pitch, so they can be written
    // straight into it.
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) !=
        0) {
        whyNot = SDL_GetError();
        return false;
    }
    return SavePngFile(*surface, file, whyNot);
}

}  // namespace engine

/*
 * Draws into a plain memory surface through SDL's software renderer and reads the result back as
 * single colours or as a PNG. Create makes the surface first, because the renderer is bound to it,
 * and returns null if either fails. PixelAt and SavePng flush the renderer before reading, since
 * SDL may still hold queued draw commands.
 */
#include "platform/render/OffscreenCanvas.h"

#include "platform/base/Log.h"

#include <SDL_image.h>

#include <cstring>
#include <system_error>

namespace engine {

OffscreenCanvas::OffscreenCanvas(SurfaceHandle surface, RendererHandle renderer)
    : surface_(std::move(surface)), renderer_(std::move(renderer)), target_(renderer_.get()) {}

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(glm::ivec2 pixelSize) {
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, pixelSize.x, pixelSize.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Errorf("[OffscreenCanvas] cannot make a {}x{} surface: {}", pixelSize.x, pixelSize.y,
                    SDL_GetError());
        return nullptr;
    }
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        Log::Errorf("[OffscreenCanvas] cannot make a software renderer: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(std::move(surface), std::move(renderer)));
}

Color OffscreenCanvas::PixelAt(int x, int y) const {
    // Outside the surface there is no pixel memory to read, so the answer is the clear colour.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return Color::Clear();
    }
    SDL_RenderFlush(renderer_.get());
    // Rows lie `pitch` bytes apart, which padding can make more than 4 * w: pixel (3, 2) starts at
    // byte 2 * pitch + 12.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

bool OffscreenCanvas::SavePng(const std::filesystem::path& file) const {
    SDL_RenderFlush(renderer_.get());
    // Taking an error code keeps create_directories from throwing; if the folder is still missing,
    // the write below fails and logs it.
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (IMG_SavePNG(surface_.get(), file.string().c_str()) != 0) {
        Log::Errorf("[OffscreenCanvas] cannot write '{}': {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine

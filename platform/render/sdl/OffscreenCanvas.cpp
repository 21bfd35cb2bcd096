/*
 * Gives drawing code a target backed by a plain memory surface, drawn by SDL's software renderer.
 * Create makes the surface, then the renderer on it, then the draw target that uses both. Drawing
 * can still be pending or queued when a call returns, so PixelAt and SavePng finish it before they
 * look at the pixels, and Flush does the same for other readers.
 */
#include "platform/render/OffscreenCanvas.h"

#include "platform/base/Log.h"
#include "platform/render/sdl/SdlDrawTarget.h"
#include "platform/render/sdl/SdlSurfaces.h"

#include <cstring>

namespace engine {

struct OffscreenCanvas::Parts {
    // Declared in this order so the textures go first, then the renderer, then its surface.
    SurfaceHandle surface;
    RendererHandle renderer;
    SdlDrawTarget target;

    // The target is built from the member `renderer`, since the parameter has already been moved
    // from.
    Parts(SurfaceHandle drawnInto, RendererHandle drawing)
        : surface(std::move(drawnInto)), renderer(std::move(drawing)), target(renderer.get()) {
        // With the surface known, the target can write opaque fills straight into its memory.
        target.DrawDirectlyInto(surface.get());
    }
};

OffscreenCanvas::OffscreenCanvas(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here because deleting Parts needs its full definition, which the header does not have.
OffscreenCanvas::~OffscreenCanvas() = default;

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(glm::ivec2 pixelSize, std::string* whyNot) {
    // The reason goes to the caller if it passed a string and to the log otherwise, never to both.
    auto fail = [whyNot](std::string reason) {
        if (whyNot) {
            *whyNot = std::move(reason);
        } else {
            Log::Errorf("[OffscreenCanvas] {}", reason);
        }
        return nullptr;
    };
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, pixelSize.x, pixelSize.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return fail(fmt::format("cannot make a {}x{} surface: {}", pixelSize.x, pixelSize.y, SDL_GetError()));
    }
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        return fail(fmt::format("cannot make a software renderer: {}", SDL_GetError()));
    }
    return std::unique_ptr<OffscreenCanvas>(
        new OffscreenCanvas(std::make_unique<Parts>(std::move(surface), std::move(renderer))));
}

DrawTarget& OffscreenCanvas::Target() {
    return parts_->target;
}

SdlDrawTarget& OffscreenCanvas::SdlTarget() {
    return parts_->target;
}

glm::ivec2 OffscreenCanvas::PixelSize() const {
    return {parts_->surface->w, parts_->surface->h};
}

void OffscreenCanvas::Flush() {
    parts_->target.Finish();
}

Color OffscreenCanvas::PixelAt(int x, int y) const {
    const SDL_Surface& surface = *parts_->surface;
    // A point outside the surface reads as clear, without finishing any drawing.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) {
        return Color::Clear();
    }
    parts_->target.Finish();
    // Rows are stepped by pitch, which may be larger than the width times four. The four bytes per
    // pixel hold because Create asks for a 32-bit format.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface.format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

bool OffscreenCanvas::SavePng(const std::filesystem::path& file, std::string* whyNot) const {
    // Without this the file could miss a clear or draws that have not reached the surface yet.
    parts_->target.Finish();
    std::string reason;
    if (SavePngFile(*parts_->surface, file, reason)) {
        return true;
    }
    if (whyNot) {
        *whyNot = reason;
    } else {
        Log::Errorf("[OffscreenCanvas] cannot write '{}': {}", file.string(), reason);
    }
    return false;
}

}  // namespace engine

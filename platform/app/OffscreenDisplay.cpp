#include "platform/app/OffscreenDisplay.h"

#include <utility>

namespace engine {

std::unique_ptr<OffscreenDisplay> OffscreenDisplay::Create(int width, int height, std::string& error) {
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<OffscreenDisplay>(new OffscreenDisplay(std::move(surface), std::move(renderer)));
}

OffscreenDisplay::OffscreenDisplay(SdlSurfacePtr surface, SdlRendererPtr renderer)
    : surface_(std::move(surface)), renderer_(std::move(renderer)) {}

void OffscreenDisplay::Clear() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
}

// The software renderer draws straight into the surface, so presenting only flushes queued work.
void OffscreenDisplay::Present() {
    SDL_RenderPresent(renderer_.get());
}

bool OffscreenDisplay::SavePng(const std::filesystem::path& file, std::string& error) {
    return SaveRendererPng(*renderer_, file, error);
}

}  // namespace engine

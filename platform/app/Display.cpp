#include "platform/app/Display.h"

#include <SDL_image.h>

#include "platform/app/SdlHandles.h"

namespace engine {
namespace {

Display*& CurrentSlot() {
    static Display* current = nullptr;
    return current;
}

}  // namespace

Display* Display::Current() {
    return CurrentSlot();
}

CurrentDisplayScope::CurrentDisplayScope(Display& display) : previous_(CurrentSlot()) {
    CurrentSlot() = &display;
}

CurrentDisplayScope::~CurrentDisplayScope() {
    CurrentSlot() = previous_;
}

void Display::Draw(DrawPasses& passes) {
    Clear();
    if (SDL_Renderer* renderer = Renderer()) {
        passes.DrawAll(DrawPasses::Target{*renderer, PixelWidth(), PixelHeight()});
    }
}

bool SaveRendererPng(SDL_Renderer& renderer, const std::filesystem::path& file, std::string& error) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0) {
        error = SDL_GetError();
        return false;
    }
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) !=
        0) {
        error = SDL_GetError();
        return false;
    }
    std::error_code folderError;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), folderError);
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine

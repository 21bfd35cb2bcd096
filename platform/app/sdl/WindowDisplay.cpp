/*
 * Opens a window with a renderer, presents or saves what was drawn, and answers questions about
 * size, full screen and resolution. Open makes both SDL handles before it calls the private
 * constructor, so no display exists without them. Drawing goes through target_, which works on the
 * renderer; Present and SavePng both finish it before they use the renderer. Pixel sizes are asked
 * of SDL on each call and not stored, so they follow the window.
 */
#include "platform/app/sdl/WindowDisplay.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/render/sdl/SdlSurfaces.h"

namespace engine {

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const std::string& title, int width, int height,
                                                   std::string& error) {
    SdlWindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                         height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    // Vsync keeps the pacing smooth where the driver honours it; the run loop paces either way.
    SdlRendererPtr renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        Log::Warningf("WindowDisplay: no accelerated renderer ({}), drawing in software", SDL_GetError());
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    // Reached with null only after both attempts failed, so the error is the software renderer's;
    // the accelerated one's reason is in the log.
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0) {
        Log::Infof("WindowDisplay: {}x{} window, renderer {}", width, height, info.name);
    }
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<WindowDisplay>(new WindowDisplay(std::move(window), std::move(renderer)));
}

// target_ must take its pointer from the renderer_ member: the parameter has been moved from and
// is null by then.
WindowDisplay::WindowDisplay(SdlWindowPtr window, SdlRendererPtr renderer)
    : window_(std::move(window)), renderer_(std::move(renderer)), target_(renderer_.get()) {}

int WindowDisplay::PixelWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, nullptr);
    return width;
}

int WindowDisplay::PixelHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), nullptr, &height);
    return height;
}

void WindowDisplay::Clear() {
    target_.Clear(Color::Black());
}

void WindowDisplay::Present() {
    target_.Finish();
    SDL_RenderPresent(renderer_.get());
}

bool WindowDisplay::SavePng(const std::filesystem::path& file, std::string& error) {
    target_.Finish();
    return SaveRendererPng(*renderer_, file, error);
}

WindowPixelMapping WindowDisplay::InputMapping() const {
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_.get(), &pointsWide, &pointsHigh);
    glm::vec2 pixels(static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight()));
    WindowPixelMapping mapping;
    mapping.pixelSize = pixels;
    // A window of 800 by 600 points with 1600 by 1200 pixels gives 2 pixels per point each way. A
    // zero size would divide by zero, so the mapping keeps its default scale.
    if (pointsWide > 0 && pointsHigh > 0) {
        mapping.pixelsPerPoint =
            pixels / glm::vec2(static_cast<float>(pointsWide), static_cast<float>(pointsHigh));
    }
    return mapping;
}

bool WindowDisplay::SetFullScreen(bool fullScreen) {
    // The desktop's own mode: the screen keeps its resolution and nothing flickers.
    const Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_SetWindowFullscreen(window_.get(), flags) != 0) {
        Log::Warningf("[WindowDisplay] cannot change full screen: {}", SDL_GetError());
        return false;
    }
    return true;
}

bool WindowDisplay::FullScreen() const {
    // SDL's desktop full-screen flag includes this bit, so the test also holds for the mode
    // SetFullScreen uses.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::optional<float> WindowDisplay::Dpi() const {
    const int screen = SDL_GetWindowDisplayIndex(window_.get());
    float diagonal = 0.0f;
    // No display, a failed query and a reading of zero all count as unknown.
    if (screen < 0 || SDL_GetDisplayDPI(screen, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) {
        return std::nullopt;
    }
    return diagonal;
}

}  // namespace engine

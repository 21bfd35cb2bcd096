#pragma once

#include <memory>
#include <string>

#include "platform/app/Display.h"
#include "platform/app/sdl/SdlHandles.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/render/sdl/SdlDrawTarget.h"

namespace engine {

// The game's window with an accelerated renderer, or SDL's software one where there is none.
// Needs SDL's video subsystem.
class WindowDisplay final : public Display {
public:
    // Nothing, with the reason in `error`, when no window or renderer can be made.
    static std::unique_ptr<WindowDisplay> Open(const std::string& title, int width, int height,
                                               std::string& error);

    DrawTarget* Target() override { return &target_; }
    int PixelWidth() const override;
    int PixelHeight() const override;
    void Clear() override;
    void Present() override;
    bool SavePng(const std::filesystem::path& file, std::string& error) override;
    bool SetFullScreen(bool fullScreen) override;
    bool FullScreen() const override;
    std::optional<float> Dpi() const override;

    Uint32 WindowId() const { return SDL_GetWindowID(window_.get()); }
    // How the window's mouse and touch coordinates map to renderer pixels right now.
    WindowPixelMapping InputMapping() const;

private:
    WindowDisplay(SdlWindowPtr window, SdlRendererPtr renderer);

    // Declared in this order so the textures go first, then the renderer, then its window.
    SdlWindowPtr window_;
    SdlRendererPtr renderer_;
    SdlDrawTarget target_;
};

}  // namespace engine

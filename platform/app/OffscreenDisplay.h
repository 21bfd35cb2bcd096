#pragma once

#include <memory>
#include <string>

#include "platform/app/Display.h"
#include "platform/app/SdlHandles.h"

namespace engine {

// Frames drawn by SDL's software renderer into a memory surface: headless runs, screenshots and
// visual checks, with no window system needed.
class OffscreenDisplay final : public Display {
public:
    // Nothing, with the reason in `error`, when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenDisplay> Create(int width, int height, std::string& error);

    SDL_Renderer* Renderer() override { return renderer_.get(); }
    int PixelWidth() const override { return surface_->w; }
    int PixelHeight() const override { return surface_->h; }
    void Clear() override;
    void Present() override;
    bool SavePng(const std::filesystem::path& file, std::string& error) override;

    // The pixels drawn so far (ARGB8888).
    const SDL_Surface& Surface() const { return *surface_; }

private:
    OffscreenDisplay(SdlSurfacePtr surface, SdlRendererPtr renderer);

    // Declared first: the renderer draws into the surface and must go before it.
    SdlSurfacePtr surface_;
    SdlRendererPtr renderer_;
};

}  // namespace engine

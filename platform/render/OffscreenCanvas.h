#pragma once

#include "platform/render/SdlDrawTarget.h"
#include "platform/render/SdlHandles.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

// A software surface with its own SDL renderer: frames without a window, for screenshots, visual
// tests and benchmarks. Needs no SDL video driver.
class OffscreenCanvas {
public:
    // nothing (with a log line) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenCanvas> Create(glm::ivec2 pixelSize);

    DrawTarget& Target() { return target_; }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    glm::ivec2 PixelSize() const { return {surface_->w, surface_->h}; }

    // The colour at a pixel (origin top-left) of what was drawn so far.
    Color PixelAt(int x, int y) const;
    // Writes the frame as PNG, creating folders. False (with a log line) when it cannot.
    bool SavePng(const std::filesystem::path& file) const;

private:
    OffscreenCanvas(SurfaceHandle surface, RendererHandle renderer);

    // Declared in this order so the textures go first, then the renderer, then its surface.
    SurfaceHandle surface_;
    RendererHandle renderer_;
    SdlDrawTarget target_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "platform/app/Display.h"
#include "platform/render/OffscreenCanvas.h"

namespace engine {

// Frames drawn by the software renderer into a memory surface: headless runs, screenshots and
// visual checks, with no window system needed.
class OffscreenDisplay final : public Display {
public:
    // Nothing, with the reason in `error`, when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenDisplay> Create(int width, int height, std::string& error);

    DrawTarget* Target() override { return &canvas_->Target(); }
    int PixelWidth() const override { return canvas_->PixelSize().x; }
    int PixelHeight() const override { return canvas_->PixelSize().y; }
    void Clear() override;
    void Present() override;
    bool SavePng(const std::filesystem::path& file, std::string& error) override;

private:
    explicit OffscreenDisplay(std::unique_ptr<OffscreenCanvas> canvas) : canvas_(std::move(canvas)) {}

    std::unique_ptr<OffscreenCanvas> canvas_;
};

}  // namespace engine

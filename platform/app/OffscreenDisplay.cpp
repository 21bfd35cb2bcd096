#include "platform/app/OffscreenDisplay.h"

#include "platform/render/DrawTarget.h"

#include <utility>

namespace engine {

std::unique_ptr<OffscreenDisplay> OffscreenDisplay::Create(int width, int height, std::string& error) {
    std::unique_ptr<OffscreenCanvas> canvas = OffscreenCanvas::Create({width, height}, &error);
    if (!canvas) {
        return nullptr;
    }
    return std::unique_ptr<OffscreenDisplay>(new OffscreenDisplay(std::move(canvas)));
}

void OffscreenDisplay::Clear() {
    canvas_->Target().Clear(Color::Black());
}

// The software renderer draws straight into the surface, so presenting only finishes queued work.
void OffscreenDisplay::Present() {
    canvas_->Flush();
}

bool OffscreenDisplay::SavePng(const std::filesystem::path& file, std::string& error) {
    return canvas_->SavePng(file, &error);
}

}  // namespace engine

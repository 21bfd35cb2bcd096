#include "platform/app/Display.h"

#include "platform/render/RenderStats.h"
#include "platform/render/SpriteImage.h"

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
    // Offscreen work (text blocks, caches) clears targets of its own; a frame is the display's.
    RenderStats::FrameBegan();
    Clear();
    if (DrawTarget* target = Target()) {
        passes.DrawAll(DrawPasses::Target{*target, PixelWidth(), PixelHeight()});
    }
    SpriteImage::LetGoOfIdlePixels();
}

}  // namespace engine

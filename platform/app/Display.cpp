#include "platform/app/Display.h"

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
    if (DrawTarget* target = Target()) {
        passes.DrawAll(DrawPasses::Target{*target, PixelWidth(), PixelHeight()});
    }
}

}  // namespace engine

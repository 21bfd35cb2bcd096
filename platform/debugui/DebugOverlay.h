#pragma once

#include "platform/debugui/DebugSurface.h"
#include "platform/input/InputReceiver.h"
#include "platform/input/InputRouter.h"
#include "platform/render/DrawPasses.h"

#include <functional>
#include <memory>

namespace engine {

// Above the UI toolkit in both drawing and input.
inline constexpr int kDebugOverlayDrawLayer = 2000;
inline constexpr int kDebugOverlayInputPriority = 200;

// The debug console's surface in the running app. While shown, every drawn frame begins an
// ImGui frame, runs the contents (the console's windows, made with ImGui:: calls), and draws it
// over everything; presses on its windows, and keys and text while it holds the keyboard, are
// taken before the game's UI sees them.
class DebugOverlay {
public:
    using Contents = std::function<void()>;

    DebugOverlay(DrawPasses& passes, InputRouter& router, DebugSurface::Options options = {});
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // The app's overlay on the main draw passes and input router, made on first use.
    static DebugOverlay& Main();

    void SetShown(bool shown);
    bool Shown() const { return shown_; }
    void SetContents(Contents contents) { contents_ = std::move(contents); }

    DebugSurface& Surface() { return surface_; }

private:
    class Receiver;

    void Draw(const DrawPasses::Target& target);

    DebugSurface surface_;
    Contents contents_;
    bool shown_ = false;
    std::unique_ptr<Receiver> receiver_;
    InputRegistration inputRegistration_;
    DrawPassRegistration drawRegistration_;
};

}  // namespace engine

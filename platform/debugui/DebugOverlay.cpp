/*
 * Connects the console's surface to the input router and the draw passes, and runs one console
 * frame for each draw while shown. Presses, keys and text reach the surface only when the overlay
 * is shown and the surface wants them, and the handlers return true for what they passed on. Draw
 * opens the frame, lets the contents callback submit its widgets and then renders, so widget calls
 * belong inside that callback.
 */
#include "platform/debugui/DebugOverlay.h"

#include "platform/time/Clock.h"

namespace engine {

class DebugOverlay::Receiver final : public InputReceiver {
public:
    explicit Receiver(DebugOverlay& overlay) : overlay_(overlay) {}

    bool OnPointerDown(const PointerEvent& event) override {
        if (!overlay_.shown_ || !overlay_.surface_.Covers(event.position)) {
            return false;
        }
        overlay_.surface_.PointerDown(event.position);
        return true;
    }
    // Moves and releases are passed on without the shown and Covers tests, so a press that began
    // on the surface can still end after the pointer has left it or the overlay was hidden.
    void OnPointerMove(const PointerEvent& event) override { overlay_.surface_.PointerMove(event.position); }
    void OnPointerUp(const PointerEvent& event) override { overlay_.surface_.PointerUp(event.position); }

    bool OnKeyPress(const KeyPress& press) override {
        if (!overlay_.shown_ || !overlay_.surface_.WantsKeys()) {
            return false;
        }
        overlay_.surface_.Key(press);
        return true;
    }
    bool OnTextInput(std::string_view text) override {
        if (!overlay_.shown_ || !overlay_.surface_.WantsText()) {
            return false;
        }
        overlay_.surface_.Text(text);
        return true;
    }

private:
    DebugOverlay& overlay_;
};

DebugOverlay::DebugOverlay(DrawPasses& passes, InputRouter& router, DebugSurface::Options options)
    : surface_(options), receiver_(std::make_unique<Receiver>(*this)) {
    // The receiver must exist before it is registered, hence its place in the initialiser list.
    inputRegistration_ = router.Add(*receiver_, kDebugOverlayInputPriority);
    drawRegistration_ = passes.Add(kDebugOverlayDrawLayer, "debug console",
                                   [this](const DrawPasses::Target& target) { Draw(target); });
}

DebugOverlay::~DebugOverlay() {
    // Both registrations lead back into this object, so they are given up before its members are
    // destroyed.
    drawRegistration_.Reset();
    inputRegistration_.Reset();
}

DebugOverlay& DebugOverlay::Main() {
    // 15 units keep the console's longest Chinese labels inside its 360-unit window.
    static DebugOverlay overlay(DrawPasses::Main(), InputRouter::Main(), DebugSurface::Options{15.0f, true});
    return overlay;
}

void DebugOverlay::SetShown(bool shown) {
    // Takes effect at the next event or draw; the registrations stay in place while hidden.
    shown_ = shown;
}

void DebugOverlay::Draw(const DrawPasses::Target& target) {
    if (!shown_) {
        return;
    }
    surface_.BeginFrame(Clock::UnscaledDeltaTime(), {target.width, target.height});
    // With no contents set, the frame is still begun and rendered, just without widgets.
    if (contents_) {
        contents_();
    }
    surface_.Render(target.drawTarget);
}

}  // namespace engine

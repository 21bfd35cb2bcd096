#pragma once

namespace engine {

// The engine as the run loop sees it. The game wires the engine's Runtime behind it; tests put a
// recorder there.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;

    virtual void RunFrame(double unscaledDeltaSeconds) = 0;
    // False for a frame whose picture would show things before they set themselves up (a scene
    // that arrived at its end); the screen then keeps the previous picture.
    virtual bool FrameIsPresentable() const = 0;
    virtual void Repaint() = 0;

    virtual void NotifyPause(bool paused) = 0;
    virtual void NotifyFocus(bool focused) = 0;
    virtual void NotifyQuit() = 0;

    virtual bool QuitRequested() const = 0;
    virtual int TargetFrameRate() const = 0;
    virtual void Shutdown() = 0;
};

// Going to the background and coming back, in the order a phone reports them: focus is lost
// before the pause and regained after the resume.
void SendToBackground(FrameDriver& driver);
void BringToForeground(FrameDriver& driver);

}  // namespace engine

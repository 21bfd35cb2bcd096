#pragma once

#include <functional>

namespace engine {

// Decides how much time each frame advances and when the next one may start.
class FramePacer {
public:
    virtual ~FramePacer() = default;
    // Called as a frame starts: the seconds it advances.
    virtual double NextFrameDelta() = 0;
    // Called after the frame is presented.
    virtual void WaitForNextFrame(int targetFramesPerSecond) = 0;
};

// Headless runs: every frame is exactly 1/60 s long and the next one starts at once, so a run is
// the same on every machine.
class FixedStepPacer final : public FramePacer {
public:
    static constexpr double kStepSeconds = 1.0 / 60.0;
    double NextFrameDelta() override { return kStepSeconds; }
    void WaitForNextFrame(int) override {}
};

// Window runs: frames advance by the real time between them, at most kMaxDeltaSeconds so a stall
// (a dragged window, a breakpoint) does not throw the game forward, and start no sooner than the
// target frame rate allows.
class RealTimePacer final : public FramePacer {
public:
    static constexpr double kMaxDeltaSeconds = 0.1;
    using Clock = std::function<double()>;      // seconds, monotonic
    using Sleep = std::function<void(double)>;  // seconds

    RealTimePacer();  // the system's clock and sleep (sdl/RealTimeClock.cpp)
    RealTimePacer(Clock clock, Sleep sleep);

    double NextFrameDelta() override;
    void WaitForNextFrame(int targetFramesPerSecond) override;

private:
    Clock clock_;
    Sleep sleep_;
    double lastFrameStart_ = -1.0;
    double nextDeadline_ = -1.0;
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

// The engine clock, advanced once per frame by the Runtime. Scaled time follows the time scale
// (0 stops it: the game pauses while the interface keeps animating on unscaled time); unscaled
// and real time do not. "Real" time is the sum of the frame deltas the run loop hands in, so a
// headless run at a fixed 1/60 s a frame is fully deterministic.
class Clock {
public:
    static constexpr double kPhysicsStepSeconds = 0.02;
    // Summed frame times drift (six frames of 1/60 s fall short of 0.1 s); deadlines within this
    // much count as reached.
    static constexpr double kDeadlineSlackSeconds = 1e-6;

    // Seconds of game time this frame; inside a physics step, the physics step.
    static double DeltaTime();
    // Real seconds this frame; inside a physics step, the real seconds that step stands for (at
    // time scale 2 a 0.02 s step covers 0.01 s).
    static double UnscaledDeltaTime();
    static double PhysicsStep() { return kPhysicsStepSeconds; }

    static float TimeScale();
    // Negative values are taken as 0. Applies from the next frame on.
    static void SetTimeScale(float scale);

    // Scaled seconds since start-up (sum of DeltaTime over frames).
    static double Time();
    // Unscaled seconds since start-up; the same as RealTimeSinceStartup.
    static double UnscaledTime();
    static double RealTimeSinceStartup();
    // Scaled seconds covered by the physics steps run so far.
    static double PhysicsTime();

    // Frames begun since start-up: 1 during the first frame.
    static std::uint64_t FrameCount();
    static bool InPhysicsStep();

    // Driven by the Runtime.
    static void BeginFrame(double unscaledDeltaSeconds);
    static void BeginPhysicsStep();
    static void EndPhysicsStep();
    // Back to start-up: no frames, time 0, time scale 1. The device clock keeps its local time.
    static void Reset();
};

}  // namespace engine

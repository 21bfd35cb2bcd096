#include "platform/time/Clock.h"

#include <algorithm>

#include "platform/time/DeviceClock.h"

namespace engine {
namespace {

struct ClockState {
    double delta = 0;
    double unscaledDelta = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double physicsTime = 0;
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

double Clock::DeltaTime() {
    return State().inPhysicsStep ? kPhysicsStepSeconds : State().delta;
}
double Clock::UnscaledDeltaTime() {
    const auto& state = State();
    if (state.inPhysicsStep) {
        // Physics steps are cut from scaled time, so each covers step / scale real seconds; steps
        // only run while scaled time moves, so delta is positive here.
        return state.delta > 0.0 ? kPhysicsStepSeconds * state.unscaledDelta / state.delta : 0.0;
    }
    return state.unscaledDelta;
}
float Clock::TimeScale() {
    return State().timeScale;
}
void Clock::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
double Clock::Time() {
    return State().time;
}
double Clock::UnscaledTime() {
    return State().unscaledTime;
}
double Clock::RealTimeSinceStartup() {
    return State().unscaledTime;
}
double Clock::PhysicsTime() {
    return State().physicsTime;
}
std::uint64_t Clock::FrameCount() {
    return State().frameCount;
}
bool Clock::InPhysicsStep() {
    return State().inPhysicsStep;
}

void Clock::BeginFrame(double unscaledDeltaSeconds) {
    auto& state = State();
    state.unscaledDelta = std::max(unscaledDeltaSeconds, 0.0);
    state.delta = state.unscaledDelta * state.timeScale;
    state.time += state.delta;
    state.unscaledTime += state.unscaledDelta;
    ++state.frameCount;
}

void Clock::BeginPhysicsStep() {
    State().inPhysicsStep = true;
}

void Clock::EndPhysicsStep() {
    State().inPhysicsStep = false;
    State().physicsTime += kPhysicsStepSeconds;
}

void Clock::Reset() {
    // The device clock runs on real time; pin its current local time before real time restarts.
    LocalDateTime now = DeviceClock::Now();
    State() = ClockState{};
    DeviceClock::Set(now);
}

}  // namespace engine

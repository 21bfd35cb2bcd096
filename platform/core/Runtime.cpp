/*
 * Drives the engine one frame at a time and decides when one scene gives way to another. RunFrame
 * passes control to the clock, the lifecycle callbacks, the frame systems and the task scheduler
 * in a fixed order, and leaves destruction, scene switches and compaction to the end. A scene
 * request made inside a frame is parked in the shared state and carried out by RunSceneSwitches,
 * while one made outside a frame goes straight to SwitchToScene. Shutdown tears the scenes down
 * and returns most of that state to its starting values, keeping the registered builders.
 */
#include "platform/core/Runtime.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/FrameSystems.h"
#include "platform/core/FrameTask.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoad.h"
#include "platform/core/SceneWorld.h"
#include "platform/time/Clock.h"

namespace engine {
namespace {

// The state shared by the static Runtime functions. physicsBacklog is the frame time not yet
// consumed by physics steps, and std::less<> lets builders be searched by string_view without
// building a string.
struct RuntimeState {
    std::map<std::string, Runtime::SceneBuilder, std::less<>> builders;
    std::optional<std::string> pendingSwitch;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads;
    double physicsBacklog = 0;
    bool sceneArrived = false;
    std::uint64_t scenesArrived = 0;
    bool inFrame = false;
    bool quitRequested = false;
    int targetFrameRate = 60;
};

RuntimeState& State() {
    // Allocated once and not freed, so the state can still be reached by code that runs during
    // static destruction.
    static auto* state = new RuntimeState;
    return *state;
}

void SwitchToScene(const std::string& name) {
    auto found = State().builders.find(name);
    if (found == State().builders.end()) {
        return;
    }
    // Copied: the builder may register scenes and so change the map under us.
    Runtime::SceneBuilder build = found->second;
    Scene& scene = detail::SceneWorld::ReplaceCurrent(std::make_unique<Scene>(name));
    State().sceneArrived = true;
    ++State().scenesArrived;
    // Declared after the old scene is gone and before the builder runs, so the hold covers the
    // building of the new objects and ends when this function returns.
    detail::LifecycleHold hold;
    build(scene);
}

// Turns variable frame time into whole fixed steps, and what is left below one step carries over.
// A frame worth 2.5 steps runs two and keeps half a step, so a next frame of 0.5 steps runs one.
void RunPhysicsSteps() {
    auto& backlog = State().physicsBacklog;
    backlog += Clock::DeltaTime();
    int steps = 0;
    while (backlog >= Clock::kPhysicsStepSeconds && steps < Runtime::kMaxPhysicsStepsPerFrame) {
        backlog -= Clock::kPhysicsStepSeconds;
        ++steps;
        Clock::BeginPhysicsStep();
        detail::Lifecycle::RunPhysicsStep();
        FrameSystems::Run(FramePhase::PhysicsStep);
        Clock::EndPhysicsStep();
    }
    // Both tests matter. After 8.5 steps' worth of time, eight run and the half step is kept;
    // after 10.5, eight run and the remaining 2.5 are dropped, so a slow frame does not burden the
    // following ones.
    if (steps == Runtime::kMaxPhysicsStepsPerFrame && backlog >= Clock::kPhysicsStepSeconds) {
        backlog = 0;
    }
}

void RunSceneSwitches() {
    auto& state = State();
    if (state.pendingSwitch) {
        std::string name = std::move(*state.pendingSwitch);
        // Cleared before switching, because the builder may itself call LoadScene; that new
        // request then stays pending until the next frame.
        state.pendingSwitch.reset();
        SwitchToScene(name);
    }
    auto& loads = state.backgroundLoads;
    // Walked by index because a builder may start another background load and so grow this vector;
    // such a load is reached in the same pass. The copied shared_ptr keeps the load alive and its
    // name valid throughout the switch.
    for (std::size_t i = 0; i < loads.size(); ++i) {
        std::shared_ptr<SceneLoad> load = loads[i];
        if (load->AdvanceOneFrame()) {
            SwitchToScene(load->SceneName());
            // A new load goes 0.3, 0.6, 0.9 over three calls, so the fourth is the earliest that
            // can get here.
            load->MarkDone(false);
        }
    }
    std::erase_if(loads, [](const std::shared_ptr<SceneLoad>& load) { return load->IsDone(); });
}

}  // namespace

void Runtime::RegisterScene(std::string name, SceneBuilder build) {
    State().builders.insert_or_assign(std::move(name), std::move(build));
}

bool Runtime::HasScene(std::string_view name) {
    return State().builders.contains(name);
}

void Runtime::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Errorf("Runtime: no scene named '{}' is registered", name);
        return;
    }
    if (State().inFrame) {
        // Overwrites an earlier request, so the last LoadScene of a frame wins.
        State().pendingSwitch = std::string(name);
    } else {
        SwitchToScene(std::string(name));
    }
}

std::shared_ptr<SceneLoad> Runtime::LoadSceneInBackground(std::string_view name) {
    auto load = std::make_shared<SceneLoad>(std::string(name));
    if (!HasScene(name)) {
        Log::Errorf("Runtime: no scene named '{}' is registered", name);
        // The caller still gets a load object, already done and failed with progress 0, and it is
        // not queued.
        load->MarkDone(true);
        return load;
    }
    State().backgroundLoads.push_back(load);
    return load;
}

void Runtime::RunFrame(double unscaledDeltaSeconds) {
    auto& state = State();
    state.inFrame = true;
    // Cleared at the start rather than the end, so the answer stays readable between frames.
    state.sceneArrived = false;
    Clock::BeginFrame(unscaledDeltaSeconds);
    detail::Lifecycle::RunFirstFrames();
    FrameSystems::Run(FramePhase::BeforeFrame);
    RunPhysicsSteps();
    detail::Lifecycle::RunFrame();
    TaskScheduler::ResumeDue();
    FrameSystems::Run(FramePhase::Frame);
    detail::Lifecycle::RunAfterFrame();
    FrameSystems::Run(FramePhase::AfterFrame);
    detail::Destruction::ProcessDue();
    // Runs after due destruction and before the EndOfFrame systems, which therefore already see
    // the new scene.
    RunSceneSwitches();
    FrameSystems::Run(FramePhase::EndOfFrame);
    detail::Lifecycle::Compact();
    TaskScheduler::Compact();
    FrameSystems::Compact();
    // Still set while the EndOfFrame systems run, so a LoadScene made there waits for the end of
    // the next frame.
    state.inFrame = false;
}

void Runtime::Repaint() {
    detail::Lifecycle::RunRepaint();
    FrameSystems::Run(FramePhase::Repaint);
}

std::uint64_t Runtime::ScenesArrived() {
    return State().scenesArrived;
}

bool Runtime::SceneArrivedInLastFrame() {
    return State().sceneArrived;
}

bool Runtime::InFrame() {
    return State().inFrame;
}

void Runtime::NotifyPause(bool paused) {
    detail::Lifecycle::NotifyPause(paused);
}
void Runtime::NotifyFocus(bool focused) {
    detail::Lifecycle::NotifyFocus(focused);
}
void Runtime::NotifyQuit() {
    detail::Lifecycle::NotifyQuit();
}

void Runtime::RequestQuit() {
    State().quitRequested = true;
}
bool Runtime::QuitRequested() {
    return State().quitRequested;
}

void Runtime::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
int Runtime::TargetFrameRate() {
    return State().targetFrameRate;
}

void Runtime::Shutdown() {
    auto& state = State();
    detail::Destruction::Clear();
    detail::SceneWorld::DestroyAll();
    // Repeated to drop requests added while the scenes were being destroyed.
    detail::Destruction::Clear();
    TaskScheduler::StopAll();
    detail::Lifecycle::Compact();
    FrameSystems::Compact();
    state.pendingSwitch.reset();
    state.backgroundLoads.clear();
    state.physicsBacklog = 0;
    state.inFrame = false;
    state.quitRequested = false;
    state.targetFrameRate = 60;
    Clock::Reset();
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class SceneLoad;

// The engine's frame entry points, called by the app's run loop (window or headless) and by tests.
// One frame: advance the clock, run the physics steps that are due, the frame callbacks and frame
// tasks, the after-frame callbacks, then deferred destruction and any pending scene switch.
//
// RunFrame(dt), in order:
//   1. Clock::BeginFrame(dt): frame count, scaled and unscaled time.
//   2. OnFirstFrame of components enabled before this frame began.
//   3. FramePhase::BeforeFrame systems.
//   4. Physics steps due on scaled time, at most kMaxPhysicsStepsPerFrame (the rest of a long
//      frame is dropped rather than caught up): each runs OnPhysicsStep, then
//      FramePhase::PhysicsStep systems.
//   5. OnFrame, then frame tasks whose wait is over, then FramePhase::Frame systems.
//   6. OnAfterFrame, then FramePhase::AfterFrame systems.
//   7. Destruction that is due (Destroy, Destroy with a delay that has passed).
//   8. Scene switches: a LoadScene made during the frame, then background loads advance (and
//      the one allowed at 0.9 switches).
//   9. FramePhase::EndOfFrame systems.
// Repaint(): OnRepaint, then FramePhase::Repaint systems.
// Components and tasks are called in the order they were added or started; anything added
// during a pass waits for the next frame.
class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    static constexpr int kMaxPhysicsStepsPerFrame = 8;

    // Scenes are registered by name with the function that builds their objects.
    static void RegisterScene(std::string name, SceneBuilder build);
    static bool HasScene(std::string_view name);
    // Replaces the loaded scenes (not the persistent one) with a new instance of `name`. Called
    // inside a frame, the switch happens at the end of that frame; outside a frame, at once.
    // The builder runs with the new scene current; its objects are created (OnCreated,
    // OnEnabled) once it returns. An unknown name logs an error and changes nothing.
    static void LoadScene(std::string_view name);
    // The same, over a few frames with activation held back; see SceneLoad.
    static std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);

    static void RunFrame(double unscaledDeltaSeconds);
    // True when the last frame ended by bringing in a scene. Its objects have not run a frame
    // yet, so that frame is not worth drawing.
    static bool SceneArrivedInLastFrame();
    // How many scenes have come in this run: what was drawn for another scene than the current
    // one is known by a different count.
    static std::uint64_t ScenesArrived();
    // Every UI repaint, after the frame is rendered.
    static void Repaint();
    static bool InFrame();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    static void RequestQuit();
    static bool QuitRequested();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // Destroys every scene, the persistent one included, and resets the clock (end of run, tests).
    // Also drops pending loads, destruction requests and frame tasks; registered scenes and
    // frame systems stay.
    static void Shutdown();
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// The engine's frame entry points, called by the app's run loop (window or headless) and by tests.
// One frame: advance the clock, run the physics steps that are due, the frame callbacks and frame
// tasks, the after-frame callbacks, then deferred destruction and any pending scene switch.
class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    // Scenes are registered by name with the function that builds their objects.
    static void RegisterScene(std::string name, SceneBuilder build);
    // Replaces the loaded scenes (not the persistent one) with a new instance of `name`. Called
    // inside a frame, the switch happens at the end of that frame.
    static void LoadScene(std::string_view name);

    static void RunFrame(double unscaledDeltaSeconds);
    // Every UI repaint, after the frame is rendered.
    static void Repaint();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    static void RequestQuit();
    static bool QuitRequested();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // Destroys every scene, the persistent one included, and resets the clock (end of run, tests).
    static void Shutdown();
};

}  // namespace engine

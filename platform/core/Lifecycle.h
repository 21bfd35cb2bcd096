#pragma once

#include <cstddef>

#include "platform/core/Ref.h"

namespace engine {

class Component;
class SceneObject;
class Scene;

namespace detail {

// The engine side of the component lifecycle: the roster of live components the frame loop
// walks, the lifecycle transitions, and the hold under which trees are built before any of
// their components is told it exists. Internal to platform/core.
class Lifecycle {
public:
    // Brings a component's hook state in line with its flags: OnCreated, OnEnabled, OnDisabled.
    static void Sync(Component& component);
    static void Disable(Component& component);
    static void RunDestroyedHook(Component& component);

    static void Enlist(Component& component);
    static void Delist(Component& component);

    // The per-frame passes, in roster order (the order components were added). Each walks the
    // components present when it began.
    static void RunFirstFrames();
    static void RunPhysicsStep();
    static void RunFrame();
    static void RunAfterFrame();
    static void RunRepaint();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    // Closes the gaps destroyed components left in the roster; not during a pass.
    static void Compact();
    static std::size_t LiveCount();

    // While held, newly added components wait; the last release creates them, in the order
    // they were added (a tree built parent first is created parent first).
    static void Hold();
    static void Release();
    static bool Held();
};

class LifecycleHold {
public:
    LifecycleHold() { Lifecycle::Hold(); }
    ~LifecycleHold() { Lifecycle::Release(); }
    LifecycleHold(const LifecycleHold&) = delete;
    LifecycleHold& operator=(const LifecycleHold&) = delete;
};

// Deferred and immediate destruction.
class Destruction {
public:
    static void Request(SceneObject& object, double delaySeconds);
    static void Request(Component& component);
    // Carries out the requests that are due: called at the end of every frame.
    static void ProcessDue();
    // Right away: disable and destroy hooks, then the object and its subtree are freed.
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    static void DestroyScene(Scene& scene);
    static void Clear();
};

}  // namespace detail
}  // namespace engine

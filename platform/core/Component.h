#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/FrameTask.h"
#include "platform/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;
namespace detail {
class Lifecycle;
class Destruction;
struct HookAccess;
}  // namespace detail

// Behaviour attached to a scene object; the object owns it. Game classes derive from this and
// override the hooks they need.
//
// Lifecycle, in the order a component meets it:
//   OnCreated      once, when the component first finds itself on an object that is active in the
//                  hierarchy: at once when added to such an object, otherwise at the object's
//                  activation. Objects built by a scene builder or a prefab get it after the
//                  whole tree is built, parents before children, so lookups by path work.
//   OnEnabled      right after OnCreated when enabled, and whenever the component or its
//                  object's hierarchy becomes enabled and active again.
//   OnFirstFrame   once, at the start of the first frame that begins while the component is
//                  enabled. A component created or enabled during frame N starts in frame N+1
//                  and gets its first OnFrame there.
//   each frame, in this order (see Runtime.h for the whole frame):
//     OnPhysicsStep  zero or more times, once per fixed 0.02 s step of scaled time that is due
//     OnFrame        once
//     (frame tasks resume here)
//     OnAfterFrame   once
//   OnRepaint      on every UI repaint, after the frame is rendered.
//   OnDisabled     when the component is disabled, its object's hierarchy deactivated, or the
//                  component is about to be destroyed while enabled. Stops its frame tasks.
//   OnDestroyed    once, when the destruction requested with Destroy() is carried out at the end
//                  of the frame (or when its scene is unloaded); only if OnCreated ran.
// The app's notifications OnAppPause, OnAppFocus and OnAppQuit go to every live component that
// has been created, enabled or not.
// The per-frame hooks, OnFirstFrame included, run only while the component is enabled and its
// object active in the hierarchy. Exceptions escaping a hook are logged and the frame goes on.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and told so through OnEnabled.
    bool IsActiveAndEnabled() const { return enabledState_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    // Runs `task` at once until its first wait. Refused (empty handle, warning) while the
    // component is not active and enabled, since the task would be stopped straight away.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

    const std::shared_ptr<detail::Anchor<Component>>& LifeAnchor() const { return anchor_; }

protected:
    Component();

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    // The default per-frame hooks note that they are not overridden, so the frame loop can skip
    // them from then on; overrides should not call them.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnRepaint();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class detail::Lifecycle;
    friend class detail::Destruction;
    friend struct detail::HookAccess;
    friend class SceneObject;

    enum UnusedHook : std::uint8_t { kPhysicsStep = 1, kFrame = 2, kAfterFrame = 4, kRepaint = 8 };

    SceneObject* object_;
    std::shared_ptr<detail::Anchor<Component>> anchor_;
    std::size_t rosterIndex_ = 0;
    std::uint8_t unusedHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

// Ends the component at the end of this frame: OnDisabled if enabled, OnDestroyed, then it is
// removed from its object.
void Destroy(Component& component);

}  // namespace engine

#include "platform/core/SceneObject.h"

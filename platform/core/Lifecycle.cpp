/*
 * Drives components through creation, enabling, first frame, frame passes and destruction, with
 * exceptions from their hooks caught and logged. Sync is the central step: it compares a
 * component's flags with its object's state and calls the hooks that close the difference. While a
 * hold is open, Sync parks uncreated components in a waiting list, and the last Release syncs them
 * again. The passes walk a shared roster by index, so Delist only nulls an entry, and Compact
 * closes the gaps between passes.
 */
#include "platform/core/Lifecycle.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/FrameTask.h"
#include "platform/core/SceneObject.h"

namespace engine::detail {
namespace {

struct LifecycleState {
    // Null entries are components destroyed since the last Compact.
    std::vector<Component*> roster;
    bool rosterHasGaps = false;
    // Set by Sync when a component that has not started becomes enabled; while it is false,
    // RunFirstFrames skips its walk over the roster.
    bool startsMayBePending = false;
    int holdDepth = 0;
    std::vector<Ref<Component>> waitingForRelease;
};

// Never freed: components left at exit still delist themselves during static destruction.
LifecycleState& State() {
    static auto* state = new LifecycleState;
    return *state;
}

void LogHookFailure(const char* hook, const Component& component, const char* what) {
    Log::Write(LogLevel::Exception,
               std::string(hook) + " of a component on '" + component.Object().Name() + "' threw: " + what);
}

// An exception ends only the hook that threw it: it is logged here, so a pass goes on to the next
// component and a transition finishes its remaining steps.
template <typename Call>
void Guarded(const char* hook, Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogHookFailure(hook, component, error.what());
    } catch (...) {
        LogHookFailure(hook, component, "unknown exception");
    }
}

}  // namespace

// A friend of Component; the passes below reach the protected hooks through it.
struct HookAccess {
    template <typename Pass>
    static void ForEachStarted(std::uint8_t unusedBit, Pass&& pass) {
        auto& roster = State().roster;
        // The count is taken once, so components a hook adds are left for the next pass. Indexing
        // also survives the reallocation that such an addition can cause, which an iterator would
        // not.
        for (std::size_t i = 0, count = roster.size(); i < count; ++i) {
            Component* component = roster[i];
            // The flags are read just before the call, so a component disabled by an earlier hook
            // in the same pass is skipped.
            if (component && component->enabledState_ && component->started_ &&
                !(component->unusedHooks_ & unusedBit)) {
                pass(*component);
            }
        }
    }

    template <typename Notify>
    static void NotifyCreated(const char* hook, Notify&& notify) {
        auto& roster = State().roster;
        for (std::size_t i = 0, count = roster.size(); i < count; ++i) {
            Component* component = roster[i];
            // Disabled components are notified too; only those not yet created, or already
            // destroyed, are left out.
            if (component && component->created_ && !component->destroyed_) {
                Guarded(hook, *component, [&] { notify(*component); });
            }
        }
    }
};

void Lifecycle::Sync(Component& component) {
    if (component.destroyed_) {
        return;
    }
    SceneObject& object = *component.object_;
    // A lambda rather than a stored value, because OnCreated can deactivate or destroy the object
    // and the answer is needed again afterwards.
    auto live = [&] { return !object.dying_ && object.ActiveInHierarchy(); };
    if (!live()) {
        if (component.enabledState_) {
            Disable(component);
        }
        return;
    }
    if (!component.created_) {
        // A component synced twice under a hold is listed twice. That is harmless: the second Sync
        // from Release finds it created and, unless its flags changed, has nothing to call.
        if (Held()) {
            State().waitingForRelease.emplace_back(component);
            return;
        }
        // Set before the hook, so that a nested Sync from inside OnCreated does not create the
        // component again.
        component.created_ = true;
        Guarded("OnCreated", component, [&] { component.OnCreated(); });
        if (component.destroyed_) {
            return;
        }
    }
    bool shouldBeEnabled = component.enabled_ && live();
    if (shouldBeEnabled && !component.enabledState_) {
        component.enabledState_ = true;
        // Nothing here resets started_, so a component that is disabled and enabled again gets
        // OnEnabled but no second OnFirstFrame.
        if (!component.started_) {
            State().startsMayBePending = true;
        }
        Guarded("OnEnabled", component, [&] { component.OnEnabled(); });
    } else if (!shouldBeEnabled && component.enabledState_) {
        Disable(component);
    }
}

void Lifecycle::Disable(Component& component) {
    // Cleared first so that a Sync from within OnDisabled does not come back here. The method does
    // not test the flag itself; that is left to the caller, as Sync does.
    component.enabledState_ = false;
    TaskScheduler::StopAllOwnedBy(component);
    Guarded("OnDisabled", component, [&] { component.OnDisabled(); });
}

void Lifecycle::RunDestroyedHook(Component& component) {
    Guarded("OnDestroyed", component, [&] { component.OnDestroyed(); });
}

void Lifecycle::Enlist(Component& component) {
    auto& roster = State().roster;
    component.rosterIndex_ = roster.size();
    roster.push_back(&component);
}

void Lifecycle::Delist(Component& component) {
    auto& state = State();
    // A component whose slot no longer holds it is ignored, so a second call does nothing. Erasing
    // the entry instead would shift the others and make their rosterIndex_ wrong.
    if (component.rosterIndex_ < state.roster.size() && state.roster[component.rosterIndex_] == &component) {
        state.roster[component.rosterIndex_] = nullptr;
        state.rosterHasGaps = true;
    }
}

void Lifecycle::RunFirstFrames() {
    auto& state = State();
    if (!state.startsMayBePending) {
        return;
    }
    // Components enabled during this pass set the flag again and start next frame.
    state.startsMayBePending = false;
    // A component further along the roster that an earlier OnFirstFrame enables still starts in
    // this pass; one appended meanwhile lies beyond count and waits.
    for (std::size_t i = 0, count = state.roster.size(); i < count; ++i) {
        Component* component = state.roster[i];
        if (component && component->enabledState_ && !component->started_) {
            component->started_ = true;
            Guarded("OnFirstFrame", *component, [&] { component->OnFirstFrame(); });
        }
    }
}

void Lifecycle::RunPhysicsStep() {
    HookAccess::ForEachStarted(Component::kPhysicsStep, [](Component& component) {
        Guarded("OnPhysicsStep", component, [&] { component.OnPhysicsStep(); });
    });
}

void Lifecycle::RunFrame() {
    HookAccess::ForEachStarted(Component::kFrame, [](Component& component) {
        Guarded("OnFrame", component, [&] { component.OnFrame(); });
    });
}

void Lifecycle::RunAfterFrame() {
    HookAccess::ForEachStarted(Component::kAfterFrame, [](Component& component) {
        Guarded("OnAfterFrame", component, [&] { component.OnAfterFrame(); });
    });
}

void Lifecycle::RunRepaint() {
    HookAccess::ForEachStarted(Component::kRepaint, [](Component& component) {
        Guarded("OnRepaint", component, [&] { component.OnRepaint(); });
    });
}

void Lifecycle::NotifyPause(bool paused) {
    HookAccess::NotifyCreated("OnAppPause", [paused](Component& component) { component.OnAppPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused) {
    HookAccess::NotifyCreated("OnAppFocus",
                              [focused](Component& component) { component.OnAppFocus(focused); });
}

void Lifecycle::NotifyQuit() {
    HookAccess::NotifyCreated("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
}

void Lifecycle::Compact() {
    auto& state = State();
    if (!state.rosterHasGaps) {
        return;
    }
    std::size_t kept = 0;
    // Compacts in place, keeping the order: [A, null, B] becomes [A, B], with B's rosterIndex_
    // going from 2 to 1. The write position never passes the read position, so no unread entry is
    // overwritten.
    for (Component* component : state.roster) {
        if (component) {
            component->rosterIndex_ = kept;
            state.roster[kept++] = component;
        }
    }
    state.roster.resize(kept);
    state.rosterHasGaps = false;
}

std::size_t Lifecycle::LiveCount() {
    std::size_t count = 0;
    for (Component* component : State().roster) {
        count += component ? 1 : 0;
    }
    return count;
}

void Lifecycle::Hold() {
    ++State().holdDepth;
}

void Lifecycle::Release() {
    auto& state = State();
    // Every call must match one Hold, as LifecycleHold ensures. With two holds open, the first
    // release only lowers the depth to 1; the second reaches 0, so Held() is false and the Sync
    // calls below really create.
    if (--state.holdDepth > 0) {
        return;
    }
    // Creation hooks may add components (which are created at once) or build more trees
    // (which hold and release again); take the list so that nested releases start afresh.
    std::vector<Ref<Component>> waiting;
    waiting.swap(state.waitingForRelease);
    for (const Ref<Component>& component : waiting) {
        if (component) {
            Sync(*component);
        }
    }
}

bool Lifecycle::Held() {
    return State().holdDepth > 0;
}

}  // namespace engine::detail

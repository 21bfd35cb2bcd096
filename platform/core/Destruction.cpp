/*
 * Carries out destruction in two stages: Request marks and queues, and ProcessDue later destroys
 * what was queued. There, delayed objects that are due become ordinary requests, then components
 * go, then objects. The queues hold Refs, which are tested before use because a target may already
 * have died with its parent. DestroyNow disables first, then runs the destroyed hooks, then
 * releases ownership; flags on the targets keep nested calls from repeating a step.
 */
#include <algorithm>
#include <vector>

#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"

namespace engine::detail {
namespace {

struct DelayedDestruction {
    Ref<SceneObject> object;
    double dueAtScaledTime;
};

struct DestructionState {
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    std::vector<DelayedDestruction> delayed;
};

DestructionState& State() {
    static auto* state = new DestructionState;
    return *state;
}

template <typename Visit>
void ForEachInSubtree(SceneObject& object, Visit&& visit) {
    // Parents are visited before children. The child count is read afresh on each pass because
    // hooks run by a visit may change it.
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        ForEachInSubtree(object.Child(i), visit);
    }
}

}  // namespace

void Destruction::Request(SceneObject& object, double delaySeconds) {
    auto& state = State();
    // The object is left unmarked until the delay is over. Requested at scaled time 10 with a
    // delay of 2, it is due at 12.
    if (delaySeconds > 0) {
        state.delayed.push_back({Ref<SceneObject>(object), Clock::Time() + delaySeconds});
        return;
    }
    if (object.destroyRequested_) {
        return;
    }
    // The whole subtree is marked but only its top is queued, since DestroyNow walks down from
    // there. A later request for a marked child is then ignored.
    ForEachInSubtree(object, [](SceneObject& at) { at.destroyRequested_ = true; });
    state.objects.emplace_back(object);
}

void Destruction::Request(Component& component) {
    if (component.destroyRequested_) {
        return;
    }
    component.destroyRequested_ = true;
    State().components.emplace_back(component);
}

void Destruction::ProcessDue() {
    auto& state = State();
    if (!state.delayed.empty()) {
        // Taken once, so that the loop and the erase below agree on what is due; with a second
        // reading an entry could be erased without having been requested.
        double now = Clock::Time() + Clock::kDeadlineSlackSeconds;
        for (std::size_t i = 0; i < state.delayed.size(); ++i) {
            if (state.delayed[i].dueAtScaledTime <= now && state.delayed[i].object) {
                Request(*state.delayed[i].object, 0);
            }
        }
        std::erase_if(state.delayed,
                      [now](const DelayedDestruction& d) { return !d.object || d.dueAtScaledTime <= now; });
    }
    // Destruction hooks may ask for more destruction; those requests are carried out in the
    // same sweep.
    for (std::size_t i = 0; i < state.components.size(); ++i) {
        // Reached by index because a hook may append to this vector and move its storage.
        if (Component* component = state.components[i].Get()) {
            DestroyNow(*component);
        }
    }
    state.components.clear();
    for (std::size_t i = 0; i < state.objects.size(); ++i) {
        if (SceneObject* object = state.objects[i].Get()) {
            DestroyNow(*object);
        }
    }
    state.objects.clear();
}

void Destruction::DestroyNow(SceneObject& object) {
    // A hook run further down may lead back to this object; the outer call finishes the work.
    if (object.dying_) {
        return;
    }
    ForEachInSubtree(object, [](SceneObject& at) {
        at.dying_ = true;
        at.destroyRequested_ = true;
    });
    // Everything is disabled before anything is told it is destroyed, so OnDestroyed may still
    // look at its neighbours.
    ForEachInSubtree(object, [](SceneObject& at) {
        for (std::size_t i = 0; i < at.components_.size(); ++i) {
            Component& component = *at.components_[i];
            if (component.enabledState_) {
                Lifecycle::Disable(component);
            }
        }
    });
    ForEachInSubtree(object, [](SceneObject& at) {
        for (std::size_t i = 0; i < at.components_.size(); ++i) {
            Component& component = *at.components_[i];
            // A component whose object was never active was not created, and goes without the
            // hook. The flag is set before the hook runs, so destroying the component from inside
            // it does nothing more.
            bool tellIt = component.created_ && !component.destroyed_;
            component.destroyed_ = true;
            if (tellIt) {
                Lifecycle::RunDestroyedHook(component);
            }
        }
    });
    // The owner gives up its pointer before the object is freed, so destructors do not find a
    // dying object in the owner's list.
    std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
    owned.reset();
}

void Destruction::DestroyNow(Component& component) {
    if (component.destroyed_) {
        return;
    }
    component.destroyRequested_ = true;
    if (component.enabledState_) {
        Lifecycle::Disable(component);
    }
    bool created = component.created_;
    component.destroyed_ = true;
    if (created) {
        Lifecycle::RunDestroyedHook(component);
    }
    auto& owned = component.object_->components_;
    auto found =
        std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (found != owned.end()) {
        // Taken out of the list before it is freed, so code run by its destructor sees a list
        // without it.
        std::unique_ptr<Component> removed = std::move(*found);
        owned.erase(found);
        removed.reset();
    }
}

void Destruction::DestroyScene(Scene& scene) {
    // A root already dying belongs to a destruction in progress further up the stack.
    std::size_t index = 0;
    // The index moves only past dying roots, since a destroyed root leaves the list and the next
    // one slides into its place. With roots A, B, C and B dying, A goes, B is skipped at index 0,
    // and C goes at index 1.
    while (index < scene.roots_.size()) {
        if (scene.roots_[index]->dying_) {
            ++index;
        } else {
            DestroyNow(*scene.roots_[index]);
        }
    }
}

// Forgets the requests without destroying their targets.
void Destruction::Clear() {
    auto& state = State();
    state.objects.clear();
    state.components.clear();
    state.delayed.clear();
}

}  // namespace engine::detail

#pragma once

#include <mutex>
#include <string>

#include "framework/core/ClassName.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace corvane {

namespace detail {
// Remembers how to reset one singleton class, for ResetSingletonsForTests.
void RegisterSingletonTestReset(void (*reset)());
}  // namespace detail

// Forgets every singleton class's instance and shutting-down flag, as at the start of a run.
// Tests only: within a run there is no way back from shutting down.
void ResetSingletonsForTests();

// Base of every manager that lives as a component: struct AudioManager : Singleton<AudioManager>,
// with AudioManager::kTypeName naming it.
//
// Instance() hands out the first T found in the loaded scenes (inactive objects included), or
// creates one on a new object named after T in the persistent scene, so that it survives scene
// loads. Once any T has been destroyed (its scene unloaded, the app quitting) Instance() yields
// nullptr for the rest of the run, so that nothing recreates a manager during shut-down.
// A second T placed in a scene is neither detected nor removed; the first one found stays.
// Derived classes that override OnDestroyed must call Singleton<T>::OnDestroyed().
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance();

    // Tests only; see ResetSingletonsForTests.
    static void ResetForTests();

protected:
    Singleton() { RegisterTestResetOnce(); }

    void OnDestroyed() override { shuttingDown_ = true; }

private:
    static void RegisterTestResetOnce();
    static T* FindOrCreate();

    static inline bool shuttingDown_ = false;
    // Recursive, because creating the instance runs its OnCreated, which may ask for it again.
    static inline std::recursive_mutex lock_;
    // Held as a Component reference: T is still incomplete where this base is instantiated.
    static inline engine::Ref<engine::Component> instance_;
};

template <typename T>
T* Singleton<T>::Instance() {
    if (shuttingDown_) {
        return nullptr;
    }
    std::lock_guard guard(lock_);
    RegisterTestResetOnce();
    if (!instance_) {
        instance_ = FindOrCreate();
    }
    return static_cast<T*>(instance_.Get());
}

template <typename T>
T* Singleton<T>::FindOrCreate() {
    if (T* found = engine::Scenes::FindComponent<T>(true)) {
        return found;
    }
    engine::SceneObject& object = engine::Scenes::Persistent().CreateObject(std::string(ClassName<T>()));
    return &object.AddComponent<T>();
}

template <typename T>
void Singleton<T>::ResetForTests() {
    std::lock_guard guard(lock_);
    shuttingDown_ = false;
    instance_.Reset();
}

template <typename T>
void Singleton<T>::RegisterTestResetOnce() {
    [[maybe_unused]] static const bool registered =
        (detail::RegisterSingletonTestReset(&ResetForTests), true);
}

}  // namespace corvane

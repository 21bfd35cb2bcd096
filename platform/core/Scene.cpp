/*
 * Owns the two loaded scenes, the current and the persistent one, and the root objects in them.
 * Both scenes are created on first request, so callers of Scenes get a valid reference even before
 * a load. Runtime replaces the current scene through ReplaceCurrent and ends the run through
 * DestroyAll, while KeepAcrossSceneLoads moves a root's ownership into the persistent scene so
 * that a replacement passes it by.
 */
#include "platform/core/Scene.h"

#include "platform/base/Log.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/SceneWorld.h"

namespace engine {
namespace {

struct LoadedScenes {
    std::unique_ptr<Scene> current;
    std::unique_ptr<Scene> persistent;
};

// Never freed: objects left at exit must not run their hooks during static destruction.
LoadedScenes& Loaded() {
    static auto* scenes = new LoadedScenes;
    return *scenes;
}

}  // namespace

Scene::Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name) {
    // Uses new directly because the SceneObject constructor is private and Scene is a friend,
    // which std::make_unique is not.
    roots_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), *this)));
    return *roots_.back();
}

Scene& Scenes::Current() {
    auto& current = Loaded().current;
    if (!current) {
        current = std::make_unique<Scene>("Untitled");
    }
    return *current;
}

Scene& Scenes::Persistent() {
    auto& persistent = Loaded().persistent;
    if (!persistent) {
        persistent = std::make_unique<Scene>("Persistent", true);
    }
    return *persistent;
}

// Inactive roots match too. With equal names the current scene wins over the persistent one, and
// the earlier root wins within a scene.
SceneObject* Scenes::FindRoot(std::string_view name) {
    for (Scene* scene : {&Current(), &Persistent()}) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            if (scene->Root(i).Name() == name && !scene->Root(i).IsDestroyRequested()) {
                return &scene->Root(i);
            }
        }
    }
    return nullptr;
}

void KeepAcrossSceneLoads(SceneObject& object) {
    if (object.Parent()) {
        // Becoming a root first puts the object in its own scene's root list, where the search
        // below expects it.
        object.SetParent(nullptr, true);
    }
    Scene& persistent = Scenes::Persistent();
    if (&object.OwnerScene() == &persistent) {
        return;
    }
    Scene& from = object.OwnerScene();
    for (auto it = from.roots_.begin(); it != from.roots_.end(); ++it) {
        if (it->get() == &object) {
            // Ownership is taken out before the slot is erased, so the erase does not delete the
            // object.
            std::unique_ptr<SceneObject> moved = std::move(*it);
            from.roots_.erase(it);
            persistent.roots_.push_back(std::move(moved));
            object.SetSceneRecursive(persistent);
            return;
        }
    }
}

Scene& detail::SceneWorld::ReplaceCurrent(std::unique_ptr<Scene> next) {
    auto& current = Loaded().current;
    if (current) {
        // The old scene is still the current one while its objects are destroyed, so a hook asking
        // for Scenes::Current() gets it rather than the next scene.
        Destruction::DestroyScene(*current);
    }
    current = std::move(next);
    return *current;
}

void detail::SceneWorld::DestroyAll() {
    auto& loaded = Loaded();
    // Destruction hooks may create objects (a manager asked for during shut-down); sweep until
    // the scenes stay empty, with a bound so a hook that always creates cannot hang the exit.
    for (int sweep = 0; sweep < 8; ++sweep) {
        bool empty = true;
        // The pointers are read afresh on each sweep, since a hook may have brought a scene into
        // being that was null before.
        for (Scene* scene : {loaded.current.get(), loaded.persistent.get()}) {
            if (scene && scene->RootCount() > 0) {
                empty = false;
                Destruction::DestroyScene(*scene);
            }
        }
        if (empty) {
            break;
        }
    }
    if ((loaded.current && loaded.current->RootCount() > 0) ||
        (loaded.persistent && loaded.persistent->RootCount() > 0)) {
        Log::Warning("Runtime: objects kept being created while the scenes were destroyed");
    }
    // Later calls to Current() or Persistent() would create new, empty scenes.
    loaded.current.reset();
    loaded.persistent.reset();
}

}  // namespace engine

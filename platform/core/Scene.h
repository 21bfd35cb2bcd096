#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

namespace engine {

// One loaded scene: the root objects it owns. The current scene is replaced by every scene load;
// the persistent one lives for the whole run.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }

    SceneObject& CreateObject(std::string name);
    std::size_t RootCount() const { return roots_.size(); }
    SceneObject& Root(std::size_t index) const { return *roots_[index]; }

    // Every object, parents before children; inactive ones only when asked.
    template <typename Visit>
    void ForEachObject(Visit&& visit, bool includeInactive = true) const;

private:
    friend class SceneObject;
    friend class detail::Destruction;
    friend void KeepAcrossSceneLoads(SceneObject& object);

    template <typename Visit>
    static void VisitTree(SceneObject& object, Visit& visit, bool includeInactive);

    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

// The loaded scenes: the current one and the persistent one.
class Scenes {
public:
    // Where new root objects go. Before any scene is loaded this is an empty scene "Untitled".
    static Scene& Current();
    static Scene& Persistent();

    // Searches the current scene, then the persistent one. Objects and components whose
    // destruction is pending are skipped.
    template <typename T>
    static T* FindComponent(bool includeInactive = true);
    template <typename T>
    static std::vector<T*> FindComponents(bool includeInactive = true);
    // A root object of a loaded scene by name.
    static SceneObject* FindRoot(std::string_view name);

private:
    template <typename Visit>
    static void ForEachLoaded(Visit&& visit, bool includeInactive);
};

template <typename Visit>
void Scene::VisitTree(SceneObject& object, Visit& visit, bool includeInactive) {
    if (!includeInactive && !object.ActiveSelf()) {
        return;
    }
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        VisitTree(object.Child(i), visit, includeInactive);
    }
}

template <typename Visit>
void Scene::ForEachObject(Visit&& visit, bool includeInactive) const {
    for (const auto& root : roots_) {
        VisitTree(*root, visit, includeInactive);
    }
}

template <typename Visit>
void Scenes::ForEachLoaded(Visit&& visit, bool includeInactive) {
    Current().ForEachObject(visit, includeInactive);
    Persistent().ForEachObject(visit, includeInactive);
}

template <typename T>
T* Scenes::FindComponent(bool includeInactive) {
    T* found = nullptr;
    ForEachLoaded(
        [&](SceneObject& object) {
            if (found || object.IsDestroyRequested()) {
                return;
            }
            for (std::size_t i = 0; i < object.ComponentCount() && !found; ++i) {
                Component& component = object.ComponentAt(i);
                if (!component.IsDestroyRequested()) {
                    found = dynamic_cast<T*>(&component);
                }
            }
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> Scenes::FindComponents(bool includeInactive) {
    std::vector<T*> found;
    ForEachLoaded(
        [&](SceneObject& object) {
            if (object.IsDestroyRequested()) {
                return;
            }
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                Component& component = object.ComponentAt(i);
                if (auto* match = dynamic_cast<T*>(&component); match && !component.IsDestroyRequested()) {
                    found.push_back(match);
                }
            }
        },
        includeInactive);
    return found;
}

}  // namespace engine

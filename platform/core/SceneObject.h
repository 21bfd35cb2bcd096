#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;
namespace detail {
class Lifecycle;
class Destruction;
}  // namespace detail

// A node of a scene: a name, an own active flag, a transform, components and children, all owned
// by it. Root objects are owned by their scene. Hold Ref<SceneObject> to refer to one.
class SceneObject {
public:
    // A new active root object in the current scene, or a child of `parent` (local placement zero).
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    // This object and all its parents are active.
    bool ActiveInHierarchy() const;
    // Propagates OnEnabled / OnDisabled through the hierarchy as its activity changes.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    // nullptr makes it a root of its scene. Keeping the world placement rewrites the local
    // transform so nothing moves on screen; a parent inside this object's own subtree is refused.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    Scene& OwnerScene() const { return *scene_; }

    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_[index]; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // The first direct child of that name.
    SceneObject* FindChild(std::string_view name) const;
    // A descendant by names separated by '/', "a/b/c"; "" is this object.
    SceneObject* Find(std::string_view path) const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    // Depth first over this object and its descendants; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object, then up through its parents.
    template <typename T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_[index]; }

    bool IsDestroyRequested() const { return destroyRequested_; }

    const std::shared_ptr<detail::Anchor<SceneObject>>& LifeAnchor() const { return anchor_; }

private:
    friend class Scene;
    friend class detail::Lifecycle;
    friend class detail::Destruction;
    friend class Component;
    friend void KeepAcrossSceneLoads(SceneObject& object);

    SceneObject(std::string name, Scene& scene);
    void AttachComponent(std::unique_ptr<Component> component);
    void SyncLifecycle();
    void SetSceneRecursive(Scene& scene);
    bool IsInSubtreeOf(const SceneObject& ancestor) const;
    std::unique_ptr<SceneObject> DetachFromOwner();

    std::string name_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool dying_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::shared_ptr<detail::Anchor<SceneObject>> anchor_;
};

// Destruction is deferred to the end of the frame (or to the first frame end at least
// `delaySeconds` of scaled time from now). Its references read as empty from then on.
void Destroy(SceneObject& object, double delaySeconds = 0);

// Moves the object (detached from its parent if it has one) to the persistent scene, which scene
// loads leave alone.
void KeepAcrossSceneLoads(SceneObject& object);

namespace detail {
// Set while a component is being constructed, so that its constructor already knows its object.
class ConstructionScope {
public:
    explicit ConstructionScope(SceneObject& owner);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
    static SceneObject* Owner();

private:
    SceneObject* previous_;
};
}  // namespace detail

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    std::unique_ptr<T> component;
    {
        detail::ConstructionScope scope(*this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) {
            out.push_back(match);
        }
    }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    GetComponents<T>(out);
    for (const auto& child : children_) {
        child->GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* at = this; at; at = at->parent_) {
        if (T* found = at->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}

template <typename T, typename... Args>
T& Component::AddComponent(Args&&... args) {
    return object_->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace engine

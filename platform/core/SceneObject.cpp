/*
 * Keeps the object tree: who owns each node, which scene it belongs to and whether its components
 * are active. An object sits in exactly one owning list, its parent's children or its scene's
 * roots, and parent_ tells which. Changes to activity, parent or components end in
 * Lifecycle::Sync, which lets the component hooks follow the new state. Each object also clears
 * its shared anchor on destruction, which is what empties the references to it.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {
// The object whose component is being constructed, or null when none is.
SceneObject* constructingOwner = nullptr;
}

// Saves the previous owner so that scopes can nest. If a component constructor on object A adds a
// component to object B, the owner goes from A to B and back to A.
detail::ConstructionScope::ConstructionScope(SceneObject& owner) : previous_(constructingOwner) {
    constructingOwner = &owner;
}

detail::ConstructionScope::~ConstructionScope() {
    constructingOwner = previous_;
}

SceneObject* detail::ConstructionScope::Owner() {
    return constructingOwner;
}

SceneObject::SceneObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), anchor_(std::make_shared<detail::Anchor<SceneObject>>()) {
    anchor_->target = this;
}

SceneObject::~SceneObject() {
    // Cleared before anything is torn down, so references to this object already read as empty in
    // the destructors of its components and children.
    anchor_->target = nullptr;
    // Components go before children, each in reverse order of addition.
    while (!components_.empty()) {
        components_.pop_back();
    }
    while (!children_.empty()) {
        children_.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (!parent) {
        return Scenes::Current().CreateObject(std::move(name));
    }
    // A child joins its parent's scene, which may be the persistent one rather than the current
    // one.
    parent->children_.push_back(
        std::unique_ptr<SceneObject>(new SceneObject(std::move(name), *parent->scene_)));
    SceneObject& child = *parent->children_.back();
    child.parent_ = parent;
    return child;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* at = this; at; at = at->parent_) {
        if (!at->activeSelf_) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // Runs even under an inactive parent, where the flag changes but ActiveInHierarchy stays
    // false.
    SyncLifecycle();
}

void SceneObject::SyncLifecycle() {
    // Indexes, not iterators: hooks may add components and children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        detail::Lifecycle::Sync(*components_[i]);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->SyncLifecycle();
    }
}

// An object counts as inside its own subtree, so SetParent also refuses to make an object its own
// parent.
bool SceneObject::IsInSubtreeOf(const SceneObject& ancestor) const {
    for (const SceneObject* at = this; at; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

// Hands sole ownership to the caller, who must store it in another list, or the object is deleted
// with the returned pointer. scene_ is left as it was, and parent_ is cleared last because it
// selects the list to remove from.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<SceneObject> owned = std::move(*found);
    siblings.erase(found);
    parent_ = nullptr;
    return owned;
}

void SceneObject::SetSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) {
        return;
    }
    if (parent && parent->IsInSubtreeOf(*this)) {
        Log::Errorf("SceneObject: '{}' cannot become a child of its own descendant '{}'", name_,
                    parent->name_);
        return;
    }
    // Read while the old parent is still in place, because the world placement depends on it.
    glm::vec3 position = transform_.Position();
    glm::vec3 euler = transform_.EulerAngles();
    glm::vec3 scale = transform_.Scale();

    std::unique_ptr<SceneObject> owned = DetachFromOwner();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
        SetSceneRecursive(*parent->scene_);
    } else {
        // The object stays in the scene it was in, even if that is not the current one.
        scene_->roots_.push_back(std::move(owned));
    }
    if (keepWorldPlacement) {
        transform_.SetPosition(position);
        transform_.SetEulerAngles(euler);
        transform_.SetScale(scale);
    }
    // The new chain of parents may differ in activity from the old one, so the whole subtree is
    // synced.
    SyncLifecycle();
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    std::size_t from = SiblingIndex();
    // Too large an index means last place. The list holds at least this object, so size() - 1
    // cannot wrap.
    index = std::min(index, siblings.size() - 1);
    auto first = siblings.begin();
    if (from < index) {
        // Shifts the siblings in between by one and keeps their order. In A B C D, moving A to
        // index 2 gives B C A D, while moving D to index 1 takes the other branch and gives A D B
        // C.
        std::rotate(first + from, first + from + 1, first + index + 1);
    } else if (index < from) {
        std::rotate(first + index, first + from, first + from + 1);
    }
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

// Takes one name off the path per round and steps down to that child, ending with null as soon as
// one is not found. For "a/b" it looks up "a", then "b". Empty names are skipped, so "/a//b/"
// leads to the same object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!name.empty()) {
            at = at->FindChild(name);
        }
    }
    return const_cast<SceneObject*>(at);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    components_.push_back(std::move(component));
    // Synced after it is stored, so hooks that run here can already find the component on its
    // object. The reference stays valid if they add more, since the vector holds pointers.
    detail::Lifecycle::Sync(attached);
}

void Destroy(SceneObject& object, double delaySeconds) {
    detail::Destruction::Request(object, delaySeconds);
}

}  // namespace engine

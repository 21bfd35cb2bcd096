/*
 * Searches a template's object tree by name and applies state to the elements found. The setters
 * accept null, so a page can pass on a failed lookup unchecked.
 */
#include "game/pages/PageElements.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace game::PageElements {
namespace {

engine::SceneObject* Search(const engine::SceneObject& at, std::string_view name) {
    for (std::size_t i = 0; i < at.ChildCount(); ++i) {
        engine::SceneObject& child = at.Child(i);
        if (child.Name() == name) {
            return &child;
        }
        // A child's whole subtree is searched before its next sibling, so with duplicate names a
        // match deep under child 0 wins over child 1 itself.
        if (engine::SceneObject* found = Search(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::SceneObject* FindObject(const engine::SceneObject& root, std::string_view name) {
    // The root's own name is not compared; the search starts with its children.
    engine::SceneObject* found = Search(root, name);
    if (!found) {
        engine::Log::Errorf("{}: the page template has no element '{}'", root.Name(), name);
    }
    return found;
}

void SetLook(engine::Graphic* graphic, bool enabled) {
    if (graphic) {
        graphic->SetTint(enabled ? engine::Color::White() : GreyedTint);
    }
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace game::PageElements

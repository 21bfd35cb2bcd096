#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace game {

// How the pages find the elements of their templates and show a button's state.
namespace PageElements {

// The greyed look of a button that cannot be used; enabled buttons are tinted white.
inline constexpr engine::Color GreyedTint{0.72f, 0.72f, 0.72f, 1.0f};

// The first object of that name below `root`, depth first (inactive ones too); nullptr when the
// template has none, with an error naming the page, so a broken template shows in the log.
engine::SceneObject* FindObject(const engine::SceneObject& root, std::string_view name);

template <typename T>
engine::Ref<T> Find(const engine::SceneObject& root, std::string_view name) {
    engine::SceneObject* object = FindObject(root, name);
    return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

// Tint white or greyed; nothing when the element is missing.
void SetLook(engine::Graphic* graphic, bool enabled);
void SetInteractable(engine::Button* button, bool interactable);
void SetShown(engine::SceneObject* object, bool shown);

// Clicking the button calls the page's handler; a template without that button wires nothing.
template <typename Page>
void WireClick(const engine::Ref<engine::Button>& button, Page& page, void (Page::*handler)()) {
    if (button) {
        button->WhenClicked().Add([&page, handler] { (page.*handler)(); });
    }
}

}  // namespace PageElements

}  // namespace game

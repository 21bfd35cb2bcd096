/*
 * Ties page fields to the objects of a page template. A field's Bind gets its object from
 * FindElement, which logs a name found nowhere; an object that lacks the wanted component is
 * logged through ReportMissingComponent. Buttons also get their dump entry and tap handler here.
 */
#include "framework/ui/PageElement.h"

#include "platform/base/Log.h"

namespace corvane {
namespace page_detail {
namespace {

engine::SceneObject* Search(const engine::SceneObject& at, std::string_view name) {
    for (std::size_t i = 0; i < at.ChildCount(); ++i) {
        engine::SceneObject& child = at.Child(i);
        if (child.Name() == name) {
            return &child;
        }
        // A child's whole subtree comes before its next sibling, so an "icon" inside the first
        // child wins over a second child named "icon".
        if (engine::SceneObject* found = Search(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::SceneObject* FindElement(const engine::SceneObject& pageObject, std::string_view name) {
    engine::SceneObject* found = Search(pageObject, name);
    if (!found) {
        engine::Log::Errorf("{}: the page template has no element '{}'", pageObject.Name(), name);
    }
    return found;
}

void ReportMissingComponent(const engine::SceneObject& pageObject, std::string_view name) {
    engine::Log::Errorf("{}: the element '{}' of the page template is not what the page expects",
                        pageObject.Name(), name);
}

nlohmann::ordered_json ButtonDump(const engine::Button& button) {
    return {{"shown", button.Object().ActiveInHierarchy()}, {"interactable", button.Interactable()}};
}

}  // namespace page_detail

void PageButton::Bind(const engine::SceneObject& pageObject) {
    // Must come first: it sets the reference Get() reads.
    PageElement::Bind(pageObject);
    if (engine::Button* button = Get()) {
        button->WhenClicked().Add(onClick_);
    }
}

}  // namespace corvane

#include "game/pages/PageShortcuts.h"

#include "framework/ui/UIBasePage.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"

namespace game {
namespace {

corvane::UIBasePage* OpenPageOn(const engine::SceneObject& object) {
    auto* page = object.GetComponent<corvane::UIBasePage>();
    return page && object.ActiveInHierarchy() ? page : nullptr;
}

engine::Button* UsableButton(engine::SceneObject* object) {
    if (!object || !object->ActiveInHierarchy()) {
        return nullptr;
    }
    auto* button = object->GetComponent<engine::Button>();
    return button && button->IsActiveAndEnabled() ? button : nullptr;
}

}  // namespace

void PageShortcuts::OnEnabled() {
    registration_ = engine::InputRouter::Main().Add(*this, InputPriority);
}

void PageShortcuts::OnDisabled() {
    registration_.Reset();
}

bool PageShortcuts::OnKeyPress(const engine::KeyPress& press) {
    if (press.Is("Escape")) {
        return PressCloseOfTopPage();
    }
    if (press.Is("ctrl+z")) {
        return PressUndo();
    }
    return false;
}

// Pop-ups draw on their own canvases above the root canvas; the other pages are children of the
// root canvas and the one placed last is drawn on top.
std::vector<corvane::UIBasePage*> PageShortcuts::OpenPagesTopFirst() {
    std::vector<corvane::UIBasePage*> pages;
    const std::vector<engine::Canvas*> order = engine::UiTree::DrawOrder();
    for (auto canvas = order.rbegin(); canvas != order.rend(); ++canvas) {
        const engine::SceneObject& object = (*canvas)->Object();
        if (corvane::UIBasePage* page = OpenPageOn(object)) {
            pages.push_back(page);
            continue;
        }
        for (std::size_t i = object.ChildCount(); i-- > 0;) {
            const engine::SceneObject& child = object.Child(i);
            auto* childCanvas = child.GetComponent<engine::Canvas>();
            if (childCanvas && childCanvas->DrawsOnItsOwn()) {
                continue;  // a pop-up, listed with its own canvas
            }
            if (corvane::UIBasePage* page = OpenPageOn(child)) {
                pages.push_back(page);
            }
        }
    }
    return pages;
}

engine::Button* PageShortcuts::CloseButtonOf(const corvane::UIBasePage& page) {
    for (std::string_view name : CloseButtonNames) {
        if (engine::Button* button = UsableButton(page.Object().Find(name))) {
            return button;
        }
    }
    return nullptr;
}

bool PageShortcuts::PressCloseOfTopPage() {
    for (corvane::UIBasePage* page : OpenPagesTopFirst()) {
        if (engine::Button* close = CloseButtonOf(*page)) {
            if (close->Interactable()) {
                engine::Log::Infof("PageShortcuts: Escape presses {}/{}", page->Object().Name(),
                                   close->Object().Name());
                close->Click();
            }
            return true;
        }
    }
    return false;
}

bool PageShortcuts::PressUndo() {
    const std::vector<corvane::UIBasePage*> pages = OpenPagesTopFirst();
    if (pages.empty() || pages.front()->Object().Name() != MainPageName) {
        return false;
    }
    engine::Button* undo = UsableButton(pages.front()->Object().Find(UndoButtonName));
    if (!undo || !undo->Interactable()) {
        return false;
    }
    undo->Click();
    return true;
}

}  // namespace game

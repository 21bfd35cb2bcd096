/*
 * Turns Escape and Ctrl+Z into clicks on page buttons. The component is registered with the main
 * InputRouter while it is enabled. Handling either key rebuilds the list of open pages and modal
 * dialogs from the canvas draw order, so no page state is kept between presses. Escape walks that
 * list from the top until a usable close button or a modal dialog ends the search, while undo
 * looks at the top entry alone.
 */
#include "game/pages/PageShortcuts.h"

#include "framework/ui/ModalDialog.h"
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

bool IsOpenModalDialog(const engine::SceneObject& object) {
    return object.ActiveInHierarchy() && object.GetComponent<corvane::ModalDialog>() != nullptr;
}

// Checks visibility and enabling but not Interactable(): the callers test that themselves, because
// Escape treats a greyed button differently from a missing one.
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

std::vector<corvane::UIBasePage*> PageShortcuts::OpenPagesTopFirst() {
    std::vector<corvane::UIBasePage*> pages;
    for (const engine::SceneObject* object : ClosableTopFirst()) {
        // Modal dialogs that carry no UIBasePage drop out here, so this list can be shorter than
        // ClosableTopFirst's.
        if (corvane::UIBasePage* page = object->GetComponent<corvane::UIBasePage>()) {
            pages.push_back(page);
        }
    }
    return pages;
}

// Pop-ups and modal dialogs draw on their own canvases above the root canvas; the other pages
// are children of the root canvas and the one placed last is drawn on top.
std::vector<const engine::SceneObject*> PageShortcuts::ClosableTopFirst() {
    std::vector<const engine::SceneObject*> closable;
    const std::vector<engine::Canvas*> order = engine::UiTree::DrawOrder();
    // The draw order ends with what is drawn last, so walking it backwards gives the topmost
    // canvas first.
    for (auto canvas = order.rbegin(); canvas != order.rend(); ++canvas) {
        const engine::SceneObject& object = (*canvas)->Object();
        if (OpenPageOn(object) || IsOpenModalDialog(object)) {
            closable.push_back(&object);
            // A canvas that is itself a page or dialog makes one entry; its children are not
            // searched for further pages.
            continue;
        }
        // The index is tested before it is decremented: three children are visited as 2, 1, 0, and
        // with no children the body never runs although the index is unsigned.
        for (std::size_t i = object.ChildCount(); i-- > 0;) {
            const engine::SceneObject& child = object.Child(i);
            auto* childCanvas = child.GetComponent<engine::Canvas>();
            if (childCanvas && childCanvas->DrawsOnItsOwn()) {
                continue;  // a pop-up, listed with its own canvas
            }
            if (OpenPageOn(child)) {
                closable.push_back(&child);
            }
        }
    }
    return closable;
}

engine::Button* PageShortcuts::CloseButtonOf(const corvane::UIBasePage& page) {
    return CloseButtonOf(page.Object());
}

engine::Button* PageShortcuts::CloseButtonOf(const engine::SceneObject& pageOrDialog) {
    // The order of CloseButtonNames decides when a template has several of these buttons; a hidden
    // or disabled one is passed over for the next name.
    for (std::string_view name : CloseButtonNames) {
        if (engine::Button* button = UsableButton(pageOrDialog.Find(name))) {
            return button;
        }
    }
    return nullptr;
}

bool PageShortcuts::PressCloseOfTopPage() {
    // A page without a usable close button does not end the search: the next entry below it is
    // tried.
    for (const engine::SceneObject* closable : ClosableTopFirst()) {
        if (engine::Button* close = CloseButtonOf(*closable)) {
            // A greyed close button still uses up the key. Otherwise Escape would reach past this
            // page and close one beneath it.
            if (close->Interactable()) {
                engine::Log::Infof("PageShortcuts: Escape presses {}/{}", closable->Name(),
                                   close->Object().Name());
                close->Click();
            }
            return true;
        }
        // A modal dialog must be answered first: what lies below it stays as it is.
        if (IsOpenModalDialog(*closable)) {
            return true;
        }
    }
    return false;
}

bool PageShortcuts::PressUndo() {
    // A modal dialog on top counts too: the board beneath it is not to be played.
    const std::vector<const engine::SceneObject*> top = ClosableTopFirst();
    // The name alone is not enough, since the list holds modal dialogs too: the top entry must
    // also carry an open page.
    if (top.empty() || top.front()->Name() != MainPageName || !OpenPageOn(*top.front())) {
        return false;
    }
    engine::Button* undo = UsableButton(top.front()->Find(UndoButtonName));
    if (!undo || !undo->Interactable()) {
        return false;
    }
    undo->Click();
    return true;
}

}  // namespace game

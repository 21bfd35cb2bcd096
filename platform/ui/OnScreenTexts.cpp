/*
 * Collects label texts by walking the canvases in drawing order, so the array keeps that order. A
 * label has to pass every visibility test in the walk to get an entry. Its address is found by
 * climbing the parents to the root, then writing the names from the page back down.
 */
#include "platform/ui/OnScreenTexts.h"

#include "platform/base/PersonalText.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTree.h"

#include <vector>

namespace engine {
namespace {

// Cuts the branch's clip to the window first and then to its own rectangle. A partly visible
// branch still counts, since only a missing or empty remainder is rejected.
bool InsideWindow(const UiBranch& branch) {
    const std::optional<UiRect> visible =
        IntersectClips(branch.clip, UiRect{{0.0f, 0.0f}, UiTree::ScreenSize()});
    const std::optional<UiRect> shown = IntersectClips(visible, branch.ScreenRect());
    return shown && !shown->Empty();
}

}  // namespace

std::string ClickAddress(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        chain.push_back(at);
    }
    // chain runs from the object up to its root; the page is the root or the child below it.
    std::size_t page = chain.size() - 1;
    // Testing page > 0 first keeps the index valid when the object is itself the root.
    if (page > 0 && chain[page - 1]->GetComponent<Canvas>()) {
        --page;
    }
    std::string address = chain[page]->Name();
    // Decrementing inside the test stops the unsigned index at 0 without wrapping. With the chain
    // undoCaption, btnUndo, Main, Root and a Canvas on Main, page is 2 and the result is
    // Main/btnUndo/undoCaption.
    for (std::size_t i = page; i-- > 0;) {
        address += '/';
        address += chain[i]->Name();
    }
    return address;
}

nlohmann::ordered_json OnScreenTextsJson() {
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const Canvas* canvas : UiTree::DrawOrder()) {
        UiTree::Walk(*canvas, [&](const SceneObject& object, const UiBranch& branch) {
            TextLabel* label = object.GetComponent<TextLabel>();
            if (!label || !label->IsActiveAndEnabled() || !label->ShowsIn(branch) || !InsideWindow(branch)) {
                return;
            }
            texts.push_back({{"click", ClickAddress(object)},
                             {"text", label->Personal() ? MaskPersonalText(label->Text()) : label->Text()},
                             {"fits", label->FitIn(branch).Fits()}});
        });
    }
    return texts;
}

}  // namespace engine

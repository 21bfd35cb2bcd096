/*
 * Answers questions about a UI object's rectangle by asking UiTree for its branch on each call, so
 * no rectangle is cached here and an object without a branch gets an empty answer. Moving the
 * object works the other way round: the wanted pivot position is converted into an
 * anchoredPosition, while anchors, pivot and size stay as they are.
 */
#include "platform/ui/RectPlacement.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiTree.h"

namespace engine {
namespace {

// A parent with no placement, or a disabled one, counts as having its pivot in the middle.
glm::vec2 PivotOf(const SceneObject& object) {
    const RectPlacement* placement = object.GetComponent<RectPlacement>();
    return placement && placement->Enabled() ? placement->Pivot() : glm::vec2(0.5f, 0.5f);
}

}  // namespace

std::optional<UiRect> RectPlacement::LocalRect() const {
    const std::optional<UiBranch> branch = UiTree::BranchOf(Object());
    return branch ? std::optional<UiRect>(branch->localRect) : std::nullopt;
}

std::optional<UiRect> RectPlacement::ScreenRect() const {
    const std::optional<UiBranch> branch = UiTree::BranchOf(Object());
    return branch ? std::optional<UiRect>(branch->ScreenRect()) : std::nullopt;
}

std::optional<glm::vec2> RectPlacement::ScreenCenter() const {
    const std::optional<UiRect> rect = ScreenRect();
    return rect ? std::optional<glm::vec2>(rect->Center()) : std::nullopt;
}

std::optional<glm::vec2> RectPlacement::ScreenToLocalPoint(glm::vec2 screenPixel) const {
    const std::optional<UiBranch> branch = UiTree::BranchOf(Object());
    if (!branch) {
        return std::nullopt;
    }
    // Undoes the mappings in reverse order: window pixel to layout units, then out of the
    // accumulated scales into the frame localRect is given in. Only there can the pivot point be
    // subtracted.
    const glm::vec2 local = branch->toCanvas.Invert(branch->toScreen.ToLayout(screenPixel));
    return local - (branch->localRect.min + branch->localRect.size * anchoring_.pivot);
}

void RectPlacement::SetLocalPosition(glm::vec2 fromParentPivot) {
    const SceneObject* parent = Object().Parent();
    const std::optional<UiBranch> parentBranch = parent ? UiTree::BranchOf(*parent) : std::nullopt;
    if (!parentBranch) {
        return;
    }
    const UiRect& parentRect = parentBranch->localRect;
    const glm::vec2 parentPivot = parentRect.min + parentRect.size * PivotOf(*parent);
    // Takes the object's own anchors out of the target. In a 200 by 100 parent at (0, 0) with a
    // centred pivot, an offset of (10, 0) means the point (110, 50); with both anchors at (0, 0)
    // that is also the anchoredPosition.
    anchoring_.anchoredPosition =
        AnchoredPositionForPivotAt(anchoring_, parentRect, parentPivot + fromParentPivot);
}

}  // namespace engine

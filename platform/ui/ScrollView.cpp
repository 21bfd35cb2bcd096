/*
 * Shifts a content rectangle inside the view according to two positions between 0 and 1. The
 * setters, a new content and the hook after each frame all go through PlaceContent, which rewrites
 * the content's anchored position. Dragging uses the same setters and so runs the scroll actions
 * too. Drags are measured from the state OnPress stores, so a press has to come first.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiTree.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

void ScrollView::SetContent(Ref<RectPlacement> content) {
    content_ = std::move(content);
    PlaceContent();
}

void ScrollView::SetVerticalPosition(float position) {
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    // Compared before the old value is overwritten. The actions run last, when the content has
    // already been moved; asking for 1.2 while at 1 clamps to 1 and runs none.
    const bool changed = clamped != verticalPosition_;
    verticalPosition_ = clamped;
    PlaceContent();
    if (changed) {
        scrollActions_.Run(glm::vec2(horizontalPosition_, verticalPosition_));
    }
}

void ScrollView::SetHorizontalPosition(float position) {
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    const bool changed = clamped != horizontalPosition_;
    horizontalPosition_ = clamped;
    PlaceContent();
    if (changed) {
        scrollActions_.Run(glm::vec2(horizontalPosition_, verticalPosition_));
    }
}

std::optional<glm::vec2> ScrollView::ScrollRange() const {
    RectPlacement* content = content_.Get();
    const std::optional<UiBranch> view = UiTree::BranchOf(Object());
    const std::optional<UiRect> contentRect = content ? content->LocalRect() : std::nullopt;
    if (!view || !contentRect) {
        return std::nullopt;
    }
    // Content smaller than the view gives 0 on that axis, not a negative range.
    return glm::max(contentRect->size - view->localRect.size, glm::vec2(0.0f));
}

void ScrollView::PlaceContent() {
    RectPlacement* content = content_.Get();
    const std::optional<UiBranch> view = UiTree::BranchOf(Object());
    if (!content || !view || content->Object().Parent() != &Object()) {
        // The content must be a direct child, so both rectangles share the view's frame.
        return;
    }
    const std::optional<UiRect> contentRect = content->LocalRect();
    if (!contentRect) {
        return;
    }
    const UiRect& viewRect = view->localRect;
    const glm::vec2 range = glm::max(contentRect->size - viewRect.size, glm::vec2(0.0f));
    glm::vec2 wantedMin = contentRect->min;
    if (vertical_) {
        // Position 1 puts the top edges together, and lower positions raise the content. For a
        // view from 0 to 100 and content 300 high, range is 200, so the bottom edge goes to -200
        // at position 1, -100 at 0.5 and 0 at position 0.
        wantedMin.y = viewRect.Max().y - contentRect->size.y + (1.0f - verticalPosition_) * range.y;
    }
    if (horizontal_) {
        wantedMin.x = viewRect.min.x - horizontalPosition_ * range.x;
    }
    // Adding the difference moves the rectangle by just that amount whatever its anchors and pivot
    // are. An axis that does not scroll has a difference of 0 and keeps its place.
    content->SetAnchoredPosition(content->AnchoredPosition() + (wantedMin - contentRect->min));
}

void ScrollView::OnAfterFrame() {
    PlaceContent();
}

void ScrollView::OnPress(const PointerContact& contact) {
    dragStartCanvas_ = contact.canvas;
    dragStartPositions_ = glm::vec2(horizontalPosition_, verticalPosition_);
    const std::optional<UiBranch> view = UiTree::BranchOf(Object());
    // Contacts come in root canvas units but the scroll range is in the view's local units, so a
    // view drawn at scale 0.5 needs a factor of 2. A collapsed view falls back to 1 to avoid
    // dividing by zero.
    dragUnitsPerCanvasUnit_ = view && view->toCanvas.scale.y != 0.0f ? 1.0f / view->toCanvas.scale.y : 1.0f;
}

void ScrollView::OnDrag(const PointerContact& contact) {
    const std::optional<glm::vec2> range = ScrollRange();
    if (!range) {
        return;
    }
    // The whole distance since the press, not the step since the last call, so clamping at an end
    // loses no movement.
    const glm::vec2 moved = (contact.canvas - dragStartCanvas_) * dragUnitsPerCanvasUnit_;
    // Dragging up lifts the content, bringing its lower part (a lower position) into view.
    if (vertical_ && range->y > 0.0f) {
        // With a range of 200, dragging up 50 from position 1 gives 1 - 0.25 = 0.75. The range
        // test above prevents a division by zero.
        SetVerticalPosition(dragStartPositions_.y - moved.y / range->y);
    }
    if (horizontal_ && range->x > 0.0f) {
        SetHorizontalPosition(dragStartPositions_.x - moved.x / range->x);
    }
}

}  // namespace engine

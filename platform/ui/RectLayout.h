#pragma once

#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>

namespace engine {

// Where a UI rectangle sits inside its parent's rectangle. All values are in layout units (the
// canvas's reference units, y up):
// - anchorMin / anchorMax: fractions of the parent's rectangle (0,0 = lower left, 1,1 = upper right)
//   that the rectangle's corners follow. Equal anchors pin a point; different anchors stretch.
// - pivot: the point of the rectangle itself (fractions of its own size) that is placed and that
//   scaling happens about.
// - anchoredPosition: offset of the pivot from the anchors' reference point.
// - size: added to the anchors' stretch; with equal anchors it is simply the rectangle's size.
struct RectAnchoring {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};

    friend bool operator==(const RectAnchoring&, const RectAnchoring&) = default;
};

// The rectangle `anchoring` gives inside `parent` (both in the parent's local frame).
UiRect PlaceInParent(const RectAnchoring& anchoring, const UiRect& parent);

// The point of the parent's rectangle that the anchors refer to, before anchoredPosition is added.
glm::vec2 AnchorReferencePoint(const RectAnchoring& anchoring, const UiRect& parent);

// The anchoredPosition that puts the pivot at `pivotPoint` (parent's local frame).
glm::vec2 AnchoredPositionForPivotAt(const RectAnchoring& anchoring, const UiRect& parent,
                                     glm::vec2 pivotPoint);

// Maps one frame onto another by scale and offset: the accumulated effect of the scales of the
// rectangles above an element (the page's opening animation scales the page from 0 to 1).
struct UiFrameMap {
    glm::vec2 scale{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};

    glm::vec2 Apply(glm::vec2 point) const { return point * scale + offset; }
    glm::vec2 Invert(glm::vec2 point) const;
    UiRect Apply(const UiRect& rect) const;
    // The map of a child frame scaled by `childScale` about `pivotPoint` (this frame's coordinates).
    UiFrameMap ScaledAbout(glm::vec2 pivotPoint, glm::vec2 childScale) const;
};

}  // namespace engine

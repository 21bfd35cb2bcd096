#include "platform/ui/RectLayout.h"

#include <glm/common.hpp>

namespace engine {

glm::vec2 AnchorReferencePoint(const RectAnchoring& anchoring, const UiRect& parent) {
    const glm::vec2 anchoredMin = parent.min + parent.size * anchoring.anchorMin;
    const glm::vec2 anchoredMax = parent.min + parent.size * anchoring.anchorMax;
    return glm::mix(anchoredMin, anchoredMax, anchoring.pivot);
}

UiRect PlaceInParent(const RectAnchoring& anchoring, const UiRect& parent) {
    const glm::vec2 stretch = parent.size * (anchoring.anchorMax - anchoring.anchorMin);
    const glm::vec2 size = stretch + anchoring.size;
    const glm::vec2 pivotPoint = AnchorReferencePoint(anchoring, parent) + anchoring.anchoredPosition;
    return UiRect{pivotPoint - size * anchoring.pivot, size};
}

glm::vec2 AnchoredPositionForPivotAt(const RectAnchoring& anchoring, const UiRect& parent,
                                     glm::vec2 pivotPoint) {
    return pivotPoint - AnchorReferencePoint(anchoring, parent);
}

glm::vec2 UiFrameMap::Invert(glm::vec2 point) const {
    // A collapsed axis (scale 0, a page at the start of its opening animation) maps everything to
    // one line; answering the offset keeps hit tests from dividing by zero.
    glm::vec2 local{0.0f, 0.0f};
    local.x = scale.x != 0.0f ? (point.x - offset.x) / scale.x : 0.0f;
    local.y = scale.y != 0.0f ? (point.y - offset.y) / scale.y : 0.0f;
    return local;
}

UiRect UiFrameMap::Apply(const UiRect& rect) const {
    const glm::vec2 a = Apply(rect.min);
    const glm::vec2 b = Apply(rect.Max());
    const glm::vec2 lo = glm::min(a, b);
    return UiRect{lo, glm::max(a, b) - lo};
}

UiFrameMap UiFrameMap::ScaledAbout(glm::vec2 pivotPoint, glm::vec2 childScale) const {
    // child -> this frame: p + s * (x - p); then this frame -> outer frame.
    UiFrameMap composed;
    composed.scale = scale * childScale;
    composed.offset = Apply(pivotPoint - pivotPoint * childScale);
    return composed;
}

}  // namespace engine

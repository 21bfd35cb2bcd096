#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectLayout.h"

#include <optional>

namespace engine {

// The rectangle of a UI object inside its parent's (see RectAnchoring for the meaning of the
// values). A UI object's place comes from here and its transform's scale, applied about the
// pivot; the transform's position and rotation are not used by the UI.
class RectPlacement : public Component {
public:
    const RectAnchoring& Anchoring() const { return anchoring_; }
    void SetAnchoring(const RectAnchoring& anchoring) { anchoring_ = anchoring; }

    glm::vec2 AnchorMin() const { return anchoring_.anchorMin; }
    void SetAnchorMin(glm::vec2 value) { anchoring_.anchorMin = value; }
    glm::vec2 AnchorMax() const { return anchoring_.anchorMax; }
    void SetAnchorMax(glm::vec2 value) { anchoring_.anchorMax = value; }
    glm::vec2 Pivot() const { return anchoring_.pivot; }
    void SetPivot(glm::vec2 value) { anchoring_.pivot = value; }
    glm::vec2 AnchoredPosition() const { return anchoring_.anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value) { anchoring_.anchoredPosition = value; }
    // Added to the anchors' stretch; the rectangle's size when both anchors are equal.
    glm::vec2 Size() const { return anchoring_.size; }
    void SetSize(glm::vec2 value) { anchoring_.size = value; }

    // This rectangle in its parent's frame (layout units), or nothing outside a canvas.
    std::optional<UiRect> LocalRect() const;
    // In window pixels (min = upper-left corner), scales of the parents applied.
    std::optional<UiRect> ScreenRect() const;
    std::optional<glm::vec2> ScreenCenter() const;
    // A window pixel in this rectangle's own frame, relative to its pivot (what anchoredPosition
    // of a child with anchors at this pivot would be), or nothing outside a canvas.
    std::optional<glm::vec2> ScreenToLocalPoint(glm::vec2 screenPixel) const;
    // Moves the pivot to a point of the parent's frame relative to the parent's pivot (a
    // local position, as the board's screen-to-page conversions give).
    void SetLocalPosition(glm::vec2 fromParentPivot);

private:
    RectAnchoring anchoring_;
};

}  // namespace engine

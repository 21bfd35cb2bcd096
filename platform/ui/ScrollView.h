#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectPlacement.h"

#include <optional>

namespace engine {

// A window onto content taller (or wider) than itself: its children are clipped to its
// rectangle, and dragging moves the content. Positions run 0..1: vertically 1 shows the top of
// the content and 0 its bottom; horizontally 0 shows the left end and 1 the right end.
class ScrollView : public Component, public PointerHandler {
public:
    void SetContent(Ref<RectPlacement> content);
    RectPlacement* Content() const { return content_.Get(); }

    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }

    float VerticalPosition() const { return verticalPosition_; }
    // Clamped to 0..1; moves the content at once.
    void SetVerticalPosition(float position);
    float HorizontalPosition() const { return horizontalPosition_; }
    void SetHorizontalPosition(float position);

    ActionList<glm::vec2>& WhenScrolled() { return scrollActions_; }

    bool AcceptsPointer() const override { return IsActiveAndEnabled() && content_; }
    void OnPress(const PointerContact& contact) override;
    void OnDrag(const PointerContact& contact) override;
    bool OwnsDrags() const override { return true; }

protected:
    // Keeps the content where the positions say as it grows or shrinks.
    void OnAfterFrame() override;

private:
    // How far the content can move (its size beyond the view's, local units), or nothing
    // while either is outside a canvas.
    std::optional<glm::vec2> ScrollRange() const;
    void PlaceContent();

    Ref<RectPlacement> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    float verticalPosition_ = 1.0f;
    float horizontalPosition_ = 0.0f;
    ActionList<glm::vec2> scrollActions_;
    glm::vec2 dragStartCanvas_{0.0f, 0.0f};
    glm::vec2 dragStartPositions_{0.0f, 0.0f};
    float dragUnitsPerCanvasUnit_ = 1.0f;
};

}  // namespace engine

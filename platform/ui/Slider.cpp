/*
 * Holds a number fitted to a range and mirrors it in the horizontal anchors of the fill and the
 * handle. Pointer input and changes to the range or to whole-number mode all go through SetValue,
 * which updates the display first and then runs the change actions if the fitted value differs
 * from the old one.
 */
#include "platform/ui/Slider.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Fit(float value) const {
    // std::clamp requires its low bound not to exceed the high one, so a reversed range such as 10
    // to 0 is put in order here.
    float fitted = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        fitted = std::round(fitted);
    }
    return fitted;
}

void Slider::SetValue(float value) {
    const float fitted = Fit(value);
    const bool changed = fitted != value_;
    SetValueWithoutNotify(fitted);
    if (changed) {
        changeActions_.Run(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Fit(value);
    ShowValue();
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Fits the current value to the new limits: 8 becomes 5 when the range turns into 0 to 5, and
    // the change actions run.
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    SetValue(value_);
}

float Slider::NormalizedValue() const {
    const float span = maxValue_ - minValue_;
    // Dividing by the signed span also serves a reversed range: 7 in 10 to 0 gives -3 / -10 = 0.3.
    // An empty range answers 0 instead of dividing by zero.
    return span == 0.0f ? 0.0f : std::clamp((value_ - minValue_) / span, 0.0f, 1.0f);
}

void Slider::SetFill(Ref<RectPlacement> fill) {
    fill_ = std::move(fill);
    ShowValue();
}

void Slider::SetHandle(Ref<RectPlacement> handle) {
    handle_ = std::move(handle);
    ShowValue();
}

void Slider::ShowValue() {
    const float at = NormalizedValue();
    if (RectPlacement* fill = fill_.Get()) {
        // Only the x anchors follow the value; the vertical anchors stay as the layout set them.
        fill->SetAnchorMin(glm::vec2(0.0f, fill->AnchorMin().y));
        fill->SetAnchorMax(glm::vec2(at, fill->AnchorMax().y));
    }
    if (RectPlacement* handle = handle_.Get()) {
        handle->SetAnchorMin(glm::vec2(at, handle->AnchorMin().y));
        handle->SetAnchorMax(glm::vec2(at, handle->AnchorMax().y));
    }
}

void Slider::OnDrag(const PointerContact& contact) {
    const std::optional<UiBranch> branch = UiTree::BranchOf(Object());
    if (!branch) {
        return;
    }
    const UiRect track = branch->CanvasRect();
    if (track.size.x <= 0.0f) {
        return;
    }
    // For a track starting at 100 and 200 wide, a contact at 150 gives 0.25, which is 2.5 in a
    // range of 0 to 10. Contacts beyond either end count as that end.
    const float along = std::clamp((contact.canvas.x - track.min.x) / track.size.x, 0.0f, 1.0f);
    SetValue(minValue_ + along * (maxValue_ - minValue_));
}

}  // namespace engine

#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectPlacement.h"

namespace engine {

// A value between a minimum and a maximum, chosen by pressing or dragging along the slider from
// left (minimum) to right. The fill grows from the left to the value; the handle sits on it.
class Slider : public Component, public PointerHandler {
public:
    float Value() const { return value_; }
    // Clamped (and rounded for whole numbers); runs the change actions when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    // 0..1 along the range.
    float NormalizedValue() const;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    void SetFill(Ref<RectPlacement> fill);
    void SetHandle(Ref<RectPlacement> handle);

    ActionList<float>& WhenChanged() { return changeActions_; }

    bool AcceptsPointer() const override { return interactable_ && IsActiveAndEnabled(); }
    void OnPress(const PointerContact& contact) override { OnDrag(contact); }
    void OnDrag(const PointerContact& contact) override;
    bool OwnsDrags() const override { return true; }

private:
    float Fit(float value) const;
    void ShowValue();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Ref<RectPlacement> fill_;
    Ref<RectPlacement> handle_;
    ActionList<float> changeActions_;
};

}  // namespace engine

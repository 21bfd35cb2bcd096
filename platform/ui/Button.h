#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

// A tap target: a press and release over it runs its click actions, when it is interactable.
// It tints its graphic (its own object's, unless another is set) by state; a button that is
// not interactable does not take taps, which fall through to what lies below.
class Button : public Component, public PointerHandler {
public:
    using ClickActions = ActionList<>;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    ClickActions& WhenClicked() { return clickActions_; }
    // What a tap does (also for automation and code that presses the button for the player).
    void Click();

    // The graphic tinted by state; nothing means the graphic on the button's own object.
    void SetTargetGraphic(Ref<Graphic> graphic);
    Graphic* TargetGraphic() const;

    Color NormalTint() const { return normalTint_; }
    Color PressedTint() const { return pressedTint_; }
    Color DisabledTint() const { return disabledTint_; }
    void SetTints(Color normal, Color pressed, Color disabled);
    bool Pressed() const { return pressed_; }

    bool AcceptsPointer() const override;
    void OnPress(const PointerContact& contact) override;
    void OnRelease(const PointerContact& contact, bool overHandler) override;
    void OnCancel() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowState();

    ClickActions clickActions_;
    Ref<Graphic> targetGraphic_;
    Color normalTint_ = Color::White();
    Color pressedTint_ = Color{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint_ = Color{0.72f, 0.72f, 0.72f, 1.0f};
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine

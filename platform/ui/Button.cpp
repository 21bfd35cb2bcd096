/*
 * Turns pointer events into clicks and keeps the graphic's tint in step with the button's state.
 * Methods that change `interactable_`, `pressed_`, the tints or the graphic end by calling
 * ShowState or call it before any click actions run.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) {
        // Dropping the press here means that a release after the button was switched off mid-press
        // does not click.
        pressed_ = false;
    }
    ShowState();
}

void Button::Click() {
    // Checked again here because code can call Click directly, without a pointer event.
    if (AcceptsPointer()) {
        clickActions_.Run();
    }
}

void Button::SetTargetGraphic(Ref<Graphic> graphic) {
    targetGraphic_ = std::move(graphic);
    ShowState();
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* chosen = targetGraphic_.Get()) {
        return chosen;
    }
    return Object().GetComponent<Graphic>();
}

void Button::SetTints(Color normal, Color pressed, Color disabled) {
    normalTint_ = normal;
    pressedTint_ = pressed;
    disabledTint_ = disabled;
    ShowState();
}

bool Button::AcceptsPointer() const {
    return interactable_ && IsActiveAndEnabled();
}

void Button::OnPress(const PointerContact&) {
    pressed_ = true;
    ShowState();
}

void Button::OnRelease(const PointerContact&, bool overHandler) {
    // Saved before the flag is cleared. The tint is refreshed before Click, so whatever state the
    // actions set is shown last.
    const bool wasPressed = pressed_;
    pressed_ = false;
    ShowState();
    if (wasPressed && overHandler) {
        Click();
    }
}

void Button::OnCancel() {
    pressed_ = false;
    ShowState();
}

void Button::OnEnabled() {
    ShowState();
}

void Button::OnDisabled() {
    pressed_ = false;
    ShowState();
}

void Button::ShowState() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) {
        return;
    }
    // Tested first so that the disabled tint wins over a press.
    if (!interactable_) {
        graphic->SetStateTint(disabledTint_);
    } else if (pressed_) {
        graphic->SetStateTint(pressedTint_);
    } else {
        graphic->SetStateTint(normalTint_);
    }
}

}  // namespace engine

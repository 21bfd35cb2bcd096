/*
 * Links a button's click list to the animator on the same object: creation adds an action that
 * fires the trigger, and destruction removes it by its stored id.
 */
#include "framework/ui/ButtonClick.h"

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"

namespace corvane {

void ButtonClick::BtnClick() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetTrigger(ClickTrigger);
    }
}

// The template's binding: the button on this object runs BtnClick on every tap.
void ButtonClick::OnCreated() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The captured Ref is tested on each click before the component is used.
        clickAction_ = button->WhenClicked().Add([self = engine::Ref<ButtonClick>(this)] {
            if (self) {
                self->BtnClick();
            }
        });
    }
}

void ButtonClick::OnDestroyed() {
    // An id of 0 means no action was added.
    if (auto* button = GetComponent<engine::Button>(); button && clickAction_ != 0) {
        button->WhenClicked().Remove(clickAction_);
    }
}

}  // namespace corvane

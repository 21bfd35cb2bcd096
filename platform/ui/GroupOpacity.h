#pragma once

#include "platform/core/Component.h"

namespace engine {

// Fades and gates a whole branch of UI: every graphic below is drawn with its opacity multiplied
// in. A branch that is fully transparent, not interactable, or set not to block the pointer
// lets presses through to whatever lies under it, so a dialog that is fading in or out never
// swallows a tap.
class GroupOpacity : public Component {
public:
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool value) { blocksPointer_ = value; }

private:
    float opacity_ = 1.0f;
    bool interactable_ = true;
    bool blocksPointer_ = true;
};

}  // namespace engine

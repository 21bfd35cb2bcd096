#pragma once

#include "platform/core/Component.h"
#include "platform/input/InputReceiver.h"
#include "platform/input/InputRouter.h"

namespace game {

struct PointerEventData {
    float x = 0.0f;  // screen pixels from the bottom-left corner, y up
    float y = 0.0f;
};

// The full-screen receiver of taps that no UI element took: a tap on a bottle goes to the board.
// While enabled it sits in the main input chain below the interface.
class UITouchHandler final : public engine::Component, public engine::InputReceiver {
public:
    // Below the interface (which takes its presses first at priority 100).
    static constexpr int InputPriority = 0;
    // A press that moves further than this before it is let go is not a tap.
    static constexpr float TapSlopPixels = 40.0f;

    // Casts a ray from the board camera through the point; a bottle hit goes to the tap rule.
    void OnPointerClick(const PointerEventData& eventData);

    bool OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::InputRegistration registration_;
    glm::vec2 pressedAt_{0.0f};
};

}  // namespace game

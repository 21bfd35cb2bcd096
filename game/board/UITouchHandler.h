#pragma once

namespace game {

struct PointerEventData {
    float x = 0.0f;  // screen pixels
    float y = 0.0f;
};

// The full-screen receiver of taps that no UI element took: a tap on a bottle goes to the board.
class UITouchHandler {
public:
    void OnPointerClick(const PointerEventData& eventData);
};

}  // namespace game

#pragma once

#include <string_view>

#include "platform/input/InputEvents.h"
#include "platform/input/KeyPress.h"

namespace engine {

// Something that can take player input: the UI toolkit, the board's tap area. Each handler that
// returns bool says whether it took the event; what it does not take goes on to the receivers
// below it.
class InputReceiver {
public:
    virtual ~InputReceiver() = default;

    // Taking a press means this receiver also gets that pointer's moves and its up, wherever
    // they happen, and nobody else does.
    virtual bool OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerMove(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

    virtual bool OnKeyPress(const KeyPress& /*press*/) { return false; }
    // UTF-8 text typed by the player; the focused input field takes it.
    virtual bool OnTextInput(std::string_view /*text*/) { return false; }
};

}  // namespace engine

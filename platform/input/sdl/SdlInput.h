#pragma once

#include <SDL_events.h>

#include <glm/vec2.hpp>

#include "platform/input/InputRouter.h"
#include "platform/input/KeyPress.h"

namespace engine {

// How SDL's coordinates map to the renderer's pixels: mouse positions come in window points
// and touch positions as fractions of the window.
struct WindowPixelMapping {
    glm::vec2 pixelsPerPoint{1.0f, 1.0f};
    glm::vec2 pixelSize{0.0f, 0.0f};
};

// Feeds SDL's mouse, touch, key and text events into a router. Returns whether the event was
// player input (window and app events are left to the caller).
bool RouteSdlInput(const SDL_Event& event, const WindowPixelMapping& mapping, InputRouter& router);

KeyPress KeyPressFromSdl(const SDL_KeyboardEvent& event);

}  // namespace engine

/*
 * Translates SDL events into router calls: positions become renderer pixels, keys become KeyPress
 * values and typed text passes on as it is. RouteSdlInput picks the call by event type, and the
 * helpers build its argument from the event and the mapping. The result tells the caller whether
 * the type was player input, not whether a receiver took it.
 */
#include "platform/input/sdl/SdlInput.h"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

namespace engine {
namespace {

PointerEvent MouseEvent(int x, int y, const WindowPixelMapping& mapping) {
    return PointerEvent{kMousePointer,
                        glm::vec2(static_cast<float>(x), static_cast<float>(y)) * mapping.pixelsPerPoint};
}

// Finger positions are fractions of the window: (0.5, 0.25) with a pixelSize of 1920 by 1080 gives
// (960, 270). The default pixelSize of zero would put touches at the origin, so the caller has to
// fill it in.
PointerEvent FingerEvent(const SDL_TouchFingerEvent& finger, const WindowPixelMapping& mapping) {
    return PointerEvent{static_cast<PointerId>(finger.fingerId),
                        glm::vec2(finger.x, finger.y) * mapping.pixelSize};
}

}  // namespace

KeyPress KeyPressFromSdl(const SDL_KeyboardEvent& event) {
    KeyPress press;
    // CanonicalKeyName ends in the same SDL call, so names from events and from chords compare
    // equal.
    press.name = SDL_GetKeyName(event.keysym.sym);
    // The KMOD masks cover the left and the right key alike.
    press.ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
    press.shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    press.alt = (event.keysym.mod & KMOD_ALT) != 0;
    press.repeat = event.repeat != 0;
    return press;
}

bool RouteSdlInput(const SDL_Event& event, const WindowPixelMapping& mapping, InputRouter& router) {
    switch (event.type) {
        // SDL also reports every touch as a synthetic mouse event; the finger events carry
        // the real ones, so the synthetic copies are skipped.
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events share kMousePointer, so another button let through would start a second
            // press on the same pointer.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                router.PointerDown(MouseEvent(event.button.x, event.button.y, mapping));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                router.PointerUp(MouseEvent(event.button.x, event.button.y, mapping));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                router.PointerMove(MouseEvent(event.motion.x, event.motion.y, mapping));
            }
            return true;
        case SDL_FINGERDOWN:
            router.PointerDown(FingerEvent(event.tfinger, mapping));
            return true;
        case SDL_FINGERMOTION:
            router.PointerMove(FingerEvent(event.tfinger, mapping));
            return true;
        case SDL_FINGERUP:
            router.PointerUp(FingerEvent(event.tfinger, mapping));
            return true;
        case SDL_KEYDOWN:
            router.Key(KeyPressFromSdl(event.key));
            return true;
        case SDL_TEXTINPUT:
            router.Text(event.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace engine

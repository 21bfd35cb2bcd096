/*
 * Drains SDL's event queue on each Pump and turns events into a quit flag, pause and focus
 * notifications, or input for the router. App life-cycle events and window minimise or restore
 * events meet in SetPaused, which drops repeats. Nothing clears quit_ once it is set, so later
 * calls of Pump keep returning false.
 */
#include "platform/app/sdl/SdlEventPump.h"

#include <SDL.h>

#include "platform/input/sdl/SdlInput.h"

namespace engine {

SdlEventPump::SdlEventPump(WindowDisplay& window, InputRouter& input, FrameDriver& app)
    : window_(window), input_(input), app_(app) {}

bool SdlEventPump::Pump() {
    // Taken once before the loop, so all input handled in this call is scaled alike, even if a
    // resize is in the queue.
    WindowPixelMapping mapping = window_.InputMapping();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit_ = true;
                break;
            // A phone sends these when the game goes to the background and comes back.
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.windowID == window_.WindowId()) {
                    HandleWindowEvent(event.window);
                }
                break;
            default:
                RouteSdlInput(event, mapping, input_);
                break;
        }
    }
    return !quit_;
}

void SdlEventPump::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app_.NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            app_.NotifyFocus(false);
            break;
        // A minimised window is the desktop's "in the background".
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        default:
            break;
    }
}

void SdlEventPump::SetPaused(bool paused) {
    // The driver hears only of changes: going to the background and then being minimised gives one
    // pause call, not two.
    if (paused != paused_) {
        paused_ = paused;
        app_.NotifyPause(paused);
    }
}

}  // namespace engine

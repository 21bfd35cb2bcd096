#pragma once

#include "platform/app/EventPump.h"
#include "platform/app/FrameDriver.h"
#include "platform/app/sdl/WindowDisplay.h"
#include "platform/input/InputRouter.h"

namespace engine {

// SDL's event queue: input to the router, window and app life-cycle events to the engine's
// pause, focus and quit notifications.
class SdlEventPump final : public EventPump {
public:
    SdlEventPump(WindowDisplay& window, InputRouter& input, FrameDriver& app);

    bool Pump() override;

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);

    WindowDisplay& window_;
    InputRouter& input_;
    FrameDriver& app_;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace engine

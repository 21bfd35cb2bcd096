#pragma once

#include <cstdint>
#include <optional>

#include "platform/app/Display.h"
#include "platform/app/EventPump.h"
#include "platform/app/FrameDriver.h"
#include "platform/app/FramePacer.h"
#include "platform/app/automation/ScriptRunner.h"
#include "platform/render/DrawPasses.h"

namespace engine {

// The app's frame loop. Each frame: pump the window's events, run the engine's frame, clear the
// display and draw the passes, repaint the UI, take the script's step, present, wait for the
// next frame. It ends when the player closes the window, the engine asks to quit, the frame
// limit is reached, or the script ends (finished, quit or failed; with a frame limit, a script
// that finishes leaves the game running until the limit). Then the engine is told of the quit
// and shut down.
class RunLoop {
public:
    struct Parts {
        FrameDriver& engine;
        Display& display;
        DrawPasses& passes;
        FramePacer& pacer;
        EventPump* events = nullptr;     // none in headless runs
        ScriptRunner* script = nullptr;  // none without --script
    };

    RunLoop(Parts parts, std::optional<std::int64_t> frameLimit);

    // Runs every frame, then ends the run: Step() until it says stop, pacing the frames, then
    // Finish(). The exit status: 0, or 1 when the script failed.
    int Run();

    // One frame, without waiting for the next: for hosts that call the loop back once a frame
    // themselves (the browser's animation callback). False once the run is to end; call Finish()
    // then, once.
    bool Step();
    // Tells the engine of the quit and shuts it down. The exit status, as Run() gives it.
    int Finish();

    std::int64_t FramesRun() const { return frames_; }

private:
    enum class ScriptVerdict { KeepRunning, StopRun, Failed };
    ScriptVerdict StepScript();

    Parts parts_;
    std::optional<std::int64_t> frameLimit_;
    std::int64_t frames_ = 0;
    bool scriptDone_ = false;
    int status_ = 0;
};

}  // namespace engine

/*
 * Drives the game one frame at a time and turns the way a run ends into an exit status. Run()
 * repeats Step() and waits between frames; a host with its own frame callback calls Step() and
 * Finish() itself. Both ways share the frame count, the status and the flag that the script has
 * ended.
 */
#include "platform/app/RunLoop.h"

#include "platform/base/Log.h"

namespace engine {

RunLoop::RunLoop(Parts parts, std::optional<std::int64_t> frameLimit)
    : parts_(parts), frameLimit_(frameLimit) {}

int RunLoop::Run() {
    while (Step()) {
        parts_.pacer.WaitForNextFrame(parts_.engine.TargetFrameRate());
    }
    return Finish();
}

bool RunLoop::Step() {
    if (parts_.events && !parts_.events->Pump()) {
        return false;
    }
    parts_.engine.RunFrame(parts_.pacer.NextFrameDelta());
    ++frames_;
    const bool presentable = parts_.engine.FrameIsPresentable();
    if (presentable) {
        parts_.display.Draw(parts_.passes);
        parts_.engine.Repaint();
    }
    // The script steps even when nothing was drawn. When a frame was drawn, it steps before
    // Present().
    ScriptVerdict verdict = StepScript();
    if (presentable) {
        parts_.display.Present();
    }

    // Tested before the frame limit, so a script failing on the very last frame still gives status
    // 1.
    if (verdict == ScriptVerdict::Failed) {
        status_ = 1;
        return false;
    }
    if (verdict == ScriptVerdict::StopRun) {
        return false;
    }
    // Tested after the frame: with a limit of 3, the third Step() returns false.
    if (frameLimit_ && frames_ >= *frameLimit_) {
        if (parts_.script && !scriptDone_) {
            Log::Infof("[Automation] frame limit {} reached at script line {}", *frameLimit_,
                       parts_.script->CurrentLine());
        }
        return false;
    }
    return !parts_.engine.QuitRequested();
}

int RunLoop::Finish() {
    parts_.engine.NotifyQuit();
    parts_.engine.Shutdown();
    return status_;
}

RunLoop::ScriptVerdict RunLoop::StepScript() {
    // Once the script has ended, AfterFrame() is not called again.
    if (!parts_.script || scriptDone_) {
        return ScriptVerdict::KeepRunning;
    }
    switch (parts_.script->AfterFrame()) {
        case ScriptRunner::State::Running:
            return ScriptVerdict::KeepRunning;
        case ScriptRunner::State::Failed:
            scriptDone_ = true;
            return ScriptVerdict::Failed;
        case ScriptRunner::State::Quit:
            scriptDone_ = true;
            return ScriptVerdict::StopRun;
        case ScriptRunner::State::Finished:
            scriptDone_ = true;
            return frameLimit_ ? ScriptVerdict::KeepRunning : ScriptVerdict::StopRun;
    }
    return ScriptVerdict::KeepRunning;
}

}  // namespace engine

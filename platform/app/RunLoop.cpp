#include "platform/app/RunLoop.h"

#include "platform/base/Log.h"

namespace engine {

RunLoop::RunLoop(Parts parts, std::optional<std::int64_t> frameLimit)
    : parts_(parts), frameLimit_(frameLimit) {}

int RunLoop::Run() {
    int status = 0;
    while (true) {
        if (parts_.events && !parts_.events->Pump()) {
            break;
        }
        parts_.engine.RunFrame(parts_.pacer.NextFrameDelta());
        ++frames_;
        const bool presentable = parts_.engine.FrameIsPresentable();
        if (presentable) {
            parts_.display.Draw(parts_.passes);
            parts_.engine.Repaint();
        }
        ScriptVerdict verdict = StepScript();
        if (presentable) {
            parts_.display.Present();
        }

        if (verdict == ScriptVerdict::Failed) {
            status = 1;
            break;
        }
        if (verdict == ScriptVerdict::StopRun) {
            break;
        }
        if (frameLimit_ && frames_ >= *frameLimit_) {
            if (parts_.script && !scriptDone_) {
                Log::Infof("[Automation] frame limit {} reached at script line {}", *frameLimit_,
                           parts_.script->CurrentLine());
            }
            break;
        }
        if (parts_.engine.QuitRequested()) {
            break;
        }
        parts_.pacer.WaitForNextFrame(parts_.engine.TargetFrameRate());
    }
    parts_.engine.NotifyQuit();
    parts_.engine.Shutdown();
    return status;
}

RunLoop::ScriptVerdict RunLoop::StepScript() {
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

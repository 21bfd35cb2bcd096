#include "framework/services/app/ModalPause.h"

#include "framework/time/TimeManager.h"
#include "platform/time/Clock.h"

namespace corvane {

void ModalPause::Begin() {
    if (!holding_) {
        resumeScale_ = engine::Clock::TimeScale();
        holding_ = true;
    }
    TimeManager::PauseGame();
}

void ModalPause::End() {
    if (!holding_) {
        return;
    }
    holding_ = false;
    // A scale of 0 at the opening was another pause; the game goes on at its own speed then.
    if (resumeScale_ > 0.0f) {
        engine::Clock::SetTimeScale(resumeScale_);
    } else {
        TimeManager::StartGame();
    }
}

}  // namespace corvane

/*
 * Dresses the splash art and logo once, then counts duration_ down each frame. When no time is
 * left, the page closes itself and, if a level flow is running, starts the level stored in the
 * record.
 */
#include "game/pages/SplashPage.h"

#include "framework/record/RecordManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/GameController.h"
#include "game/flow/SplashArt.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/time/Clock.h"

namespace game {

void SplashPage::OnPageCreated() {
    DressSplashBackground(splashBg_.Get());
    DressLogo(logo_.Get());
}

void SplashPage::OnFrame() {
    duration_ -= static_cast<float>(engine::Clock::DeltaTime());
    if (duration_ > 0.0f) {
        return;
    }
    corvane::UIManager::Close(*this);
    if (GameController* controller = RunningLevelFlow()) {
        controller->StartLevel(corvane::RecordManager::Data().CurLevelIndex());
    }
}

}  // namespace game

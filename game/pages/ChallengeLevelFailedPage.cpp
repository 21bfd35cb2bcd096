/*
 * Tells the player which limit ran out and offers a retry or a way back. Opening reads the
 * restriction from the current level and picks the icon and text to match. Both buttons set
 * leaving_ and do their level change only after the closing animation, when this page has closed.
 * Retry keeps the series flags, since they decide which level to start, while giving up clears
 * both.
 */
#include "game/pages/ChallengeLevelFailedPage.h"

#include "framework/record/RecordManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "game/pages/PageSounds.h"
#include "game/pages/RunningLevelFlow.h"

namespace game {

void ChallengeLevelFailedPage::OnPageCreated() {
    animation_.Attach(*this, {.fadeInSeconds = 1.0f, .scaleInSeconds = 0.6f, .scaleOutSeconds = 0.4f});
}

void ChallengeLevelFailedPage::OnOpen() {
    leaving_ = false;
    ++openings_;
    const LevelData* level = GameController::LevelData();
    reason_ = !level                                       ? ""
              : level->restrictType == RestrictType::Time  ? "time"
              : level->restrictType == RestrictType::Steps ? "steps"
                                                           : "";
    // Anything but steps, including a missing level and its empty reason, shows the time icon and
    // text.
    const bool outOfSteps = reason_ == "steps";
    timeIcon_.SetShown(!outOfSteps);
    stepsIcon_.SetShown(outOfSteps);
    if (reasonText_) {
        reasonText_->SetTerm(outOfSteps ? "idt_NoStepsTip" : "idt_TimeUpTip");
    }
    animation_.PlayOpen();
}

void ChallengeLevelFailedPage::OnRetry() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    animation_.PlayClose([this] {
        corvane::UIManager::Close(*this);
        // Looked up only when the animation is over; without a running level flow the page just
        // closes.
        GameController* controller = RunningLevelFlow();
        if (!controller) {
            return;
        }
        if (GameController::EnterChallengeLevel()) {
            controller->StartChallengeLevel(corvane::RecordManager::Data().GETRewardTimes);
        } else {
            controller->StartNormalChallengeLevel(GameController::CurNormalChallengeLevelIndex());
        }
    });
}

void ChallengeLevelFailedPage::OnClick() {
    PlayClickSound();
    if (leaving_) {
        return;
    }
    leaving_ = true;
    corvane::RecordData& record = corvane::RecordManager::Data();
    // The index drops at once, say from 12 to 11, so it is already lowered when the callback calls
    // NextLevel.
    record.SetCurLevelIndex(record.CurLevelIndex() - 1);
    if (auto config = ConfigManager::UIConfig()) {
        corvane::UIManager::Close(config->Main);
    }
    animation_.PlayClose([this] {
        corvane::UIManager::Close(*this);
        // Both flags are cleared before NextLevel, so the level change no longer runs with a
        // challenge marked as entered.
        GameController::SetEnterChallengeLevel(false);
        GameController::SetEnterNormalChallengeLevel(false);
        if (GameController* controller = RunningLevelFlow()) {
            controller->NextLevel(true);
        }
    });
}

}  // namespace game

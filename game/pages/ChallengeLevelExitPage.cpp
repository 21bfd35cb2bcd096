/*
 * Handles the choice to leave a challenge level or stay in it. Confirming clears the flag of the
 * series being played, steps the level index back and closes the main page at once. The rest waits
 * for the closing animation: this page closes, the next level is requested and the series page
 * opens.
 */
#include "game/pages/ChallengeLevelExitPage.h"

#include "framework/record/RecordManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "game/pages/OpenPage.h"
#include "game/pages/PageSounds.h"
#include "game/pages/RunningLevelFlow.h"

namespace game {

void ChallengeLevelExitPage::OnPageCreated() {
    animation_.Attach(*this, {.fadeInSeconds = 0.6f, .scaleInSeconds = 0.4f, .scaleOutSeconds = 0.4f});
}

void ChallengeLevelExitPage::OnOpen() {
    leaving_ = false;
    animation_.PlayOpen();
}

void ChallengeLevelExitPage::OnClick() {
    PlayClickSound();
    if (leaving_) {
        return;
    }
    // Remembered here because the flag that tells the series apart is already cleared when the
    // animation's callback runs. With neither flag set, the page stays open and nothing changes.
    corvane::UIConfig::PageTemplate seriesPage = nullptr;
    if (GameController::EnterChallengeLevel()) {
        GameController::SetEnterChallengeLevel(false);
        seriesPage = &corvane::UIConfig::Challenge;
    } else if (GameController::EnterNormalChallengeLevel()) {
        GameController::SetEnterNormalChallengeLevel(false);
        seriesPage = &corvane::UIConfig::NormalChallenge;
    } else {
        return;
    }
    leaving_ = true;
    corvane::RecordData& record = corvane::RecordManager::Data();
    // Index 12 becomes 11 here, before the callback calls NextLevel. It must happen once per
    // opening, which leaving_ ensures.
    record.SetCurLevelIndex(record.CurLevelIndex() - 1);
    if (auto config = ConfigManager::UIConfig()) {
        corvane::UIManager::Close(config->Main);
    }
    animation_.PlayClose([this, seriesPage] {
        corvane::UIManager::Close(*this);
        if (GameController* controller = RunningLevelFlow()) {
            controller->NextLevel(true);
        }
        OpenPage(seriesPage);
    });
}

void ChallengeLevelExitPage::OnCancel() {
    PlayClickSound();
    if (leaving_) {
        return;
    }
    animation_.PlayClose([this] { corvane::UIManager::Close(*this); });
}

}  // namespace game

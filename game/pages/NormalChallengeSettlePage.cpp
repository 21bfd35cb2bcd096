/*
 * Shows the coins for a won challenge level and pays them when the page is closed. OnOpen settles
 * the amount from the record's per-level win marks and arranges the page to match. Close grants
 * that amount once, then closes the main page and moves the running game on. reward_ carries the
 * amount between the two, and paid_ is reset at each opening.
 */
#include "game/pages/NormalChallengeSettlePage.h"

#include <algorithm>
#include <string>

#include "framework/record/RecordManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Economy.h"
#include "game/flow/GameController.h"
#include "game/pages/PageSounds.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/ui/RectPlacement.h"

namespace game {

int NormalChallengeSettlePage::FirstWinReward(int index) {
    // Index 0 pays 500 and index 3 pays 2000. Index 4 would come to 2500 and is held at 2000.
    return std::min(MaxReward, CoinsPerLevel * (index + 1));
}

void NormalChallengeSettlePage::OnPageCreated() {
    animation_.Attach(*this, {.fadeInSeconds = 0.5f, .scaleInSeconds = 0.3f, .scaleOutSeconds = 0.3f});
}

void NormalChallengeSettlePage::OnOpen() {
    paid_ = false;
    const int level = GameController::CurNormalChallengeLevelIndex();
    reward_ = FirstWinReward(level);
    if (coinCountText_) {
        coinCountText_->SetText(std::to_string(reward_));
    }
    auto& rewardGet = corvane::RecordManager::Data().NormalChallengeRewardGet();
    const bool known = level >= 0 && static_cast<std::size_t>(level) < rewardGet.size();
    // Generic so that it takes both a page element and a plain pointer. Either may be empty, and x
    // is always centred at 0.
    auto place = [](const auto& element, float y) {
        if (element) {
            element->SetAnchoredPosition({0.0f, y});
        }
    };
    auto* closeRect = closeBtn_ ? closeBtn_->GetComponent<engine::RectPlacement>() : nullptr;
    if (known && !rewardGet[static_cast<std::size_t>(level)]) {
        // rewardGet refers to the record itself, so this mark is part of what Save writes below. A
        // later opening for the same level then takes the other branch and pays nothing.
        rewardGet[static_cast<std::size_t>(level)] = true;
        coin_.SetShown(true);
        coinCountText_.SetShown(true);
        place(challengeImage_, 328.0f);
        place(closeRect, -204.0f);
    } else {
        reward_ = 0;
        coin_.SetShown(false);
        coinCountText_.SetShown(false);
        place(challengeImage_, 270.0f);
        place(closeRect, -130.0f);
    }
    animation_.PlayOpen();
    corvane::RecordManager::Save();
}

void NormalChallengeSettlePage::Close() {
    PlayClickSound();
    // The page stays up while its closing animation plays, so a second tap can still arrive. It
    // gets the click sound but no second payment and no second NextLevel.
    if (paid_) {
        return;
    }
    paid_ = true;
    animation_.PlayClose([this] { corvane::UIManager::Close(*this); });
    corvane::RecordData& record = corvane::RecordManager::Data();
    Economy::GrantCoins(record, reward_);
    corvane::RecordManager::Save();
    if (auto config = ConfigManager::UIConfig()) {
        corvane::UIManager::Close(config->Main);
    }
    if (GameController* controller = RunningLevelFlow()) {
        controller->NextLevel(true);
    }
}

}  // namespace game

/*
 * Pays out a finished level once and moves the game on. OnOpen picks the buttons by level, starts
 * the animation and may ask for an interstitial or a store review. Coin updates arrive at
 * SetRedPoint, which refreshes the balance, the red dot and the suggestion. NextLevel and the
 * reward video's callback both end in PayAndClose, which saves the coins before Close starts the
 * next level.
 */
#include "game/pages/SettlePage.h"

#include <string>

#include "framework/audio/AudioManager.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/app/AppManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Economy.h"
#include "game/flow/GameController.h"
#include "game/pages/OpenPage.h"
#include "game/pages/Placements.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/base/Log.h"

namespace game {
namespace {

using corvane::AdsManager;
using corvane::AnalyticsManager;
using corvane::RecordManager;

// Falls back to a default GameConfig, so the coin amounts can be read without the asset.
GameConfig CurrentGameConfig() {
    auto config = ConfigManager::GameConfig();
    return config ? *config : GameConfig{};
}

}  // namespace

// Appears at once and grows to full size, on real time so a speed-up never hurries it.
void SettlePage::OnPageCreated() {
    opening_.Attach(*this,
                    {.fadeInSeconds = 0.0f, .scaleInSeconds = ScaleInSeconds, .holdSeconds = HoldSeconds});
    Listen("OnCoinUpdate", &SettlePage::SetRedPoint);
}

void SettlePage::OnOpen() {
    engine::Log::Info("SettlePage OnOpen ");
    // The same page object serves many openings, so the last payment must be forgotten or this
    // level would pay nothing.
    paid_ = false;
    ++openings_;
    const int level = GameController::CurLevelIndex();
    const GameConfig config = CurrentGameConfig();

    // Levels 0 and 1 show just the middle next button; from level 2 on the video button and the
    // ordinary next button are offered instead.
    if (level < RewardVideoFromLevel) {
        redEnvelopeBtn_.SetShown(false);
        middleNextLevelBtn_.SetShown(true);
        nextLevelBtn_.SetShown(false);
    } else {
        if (AdsManager::IsRewardVideoReady()) {
            AnalyticsManager::OnRVButtonShow(Placements::Scene().RVSettleCoin);
        } else {
            redEnvelopeBtn_.SetInteractable(false);
        }
        middleNextLevelBtn_.SetShown(false);
        nextLevelBtn_.SetShown(true);
    }

    opening_.PlayOpen();

    if (coinAmountText_) {
        coinAmountText_->SetText("+" + std::to_string(config.normalCoinGain));
    }
    // Passes for levels 4, 6, 8 and so on: 2 is below the threshold and 5 is odd. A reward video
    // already played suppresses the interstitial, and the flag is cleared only after this test, so
    // the exemption covers a single opening.
    if (level >= InterstitialFromLevel && level % 2 == 0 && !AdsManager::IsRewardVideoPlayed()) {
        AdsManager::ShowInterVideo(Placements::Key().InterLevelFinish, Placements::Scene().InterLevelFinish,
                                   true);
    }
    AdsManager::SetIsRewardVideoPlayed(false);
    // Level 5 is odd, so the review request never falls on the same opening as the interstitial.
    if (level == StoreReviewLevel) {
        ++storeReviews_;
        corvane::AppManager::RequestStoreReview();
    }
    if (coinText_) {
        coinText_->SetText(std::to_string(RecordManager::Data().CoinCount()));
    }
    BugSuggest();
    SetRedPoint(RecordManager::Data().CoinCount());
}

// The coin count passed in goes unused: the balance is read from the record, so OnOpen's direct
// call and the event give the same result.
void SettlePage::SetRedPoint(int) {
    const corvane::RecordData& record = RecordManager::Data();
    redPoint_.SetShown(Economy::ShowAffordableRedDot(record, CurrentGameConfig()));
    if (coinText_) {
        coinText_->SetText(std::to_string(record.CoinCount()));
    }
    BugSuggest();
}

void SettlePage::BugSuggest() {
    if (!suggestText_) {
        return;
    }
    if (auto suggestion = Economy::CoinSuggestion(GameController::CurLevelIndex(), RecordManager::Data(),
                                                  CurrentGameConfig())) {
        suggestText_->SetText(*suggestion);
    }
}

void SettlePage::NextLevel() {
    PlaySound(false);
    PayAndClose(CurrentGameConfig().normalCoinGain);
}

void SettlePage::GetReward() {
    PlaySound(false);
    AnalyticsManager::OnRVButtonClick(Placements::Scene().RVSettleCoin);
    AdsManager::ShowRewardVideo(Placements::Key().RVSettleCoin, Placements::Scene().RVSettleCoin,
                                [page = engine::Ref<SettlePage>(this)] {
                                    if (page) {
                                        page->PayAndClose(CurrentGameConfig().watchCoinGain);
                                    }
                                });
}

void SettlePage::PayAndClose(int coins) {
    // Tested before anything changes: a video that ends after the page was paid or hidden neither
    // grants coins nor advances the level.
    if (paid_ || !Object().ActiveInHierarchy()) {
        return;
    }
    paid_ = true;
    Economy::GrantCoins(RecordManager::Data(), coins);
    // Saved before Close, so the reward is recorded by the time the next level starts.
    RecordManager::Save();
    Close();
}

void SettlePage::GoShopping() {
    PlaySound(true);
    // Neither sets paid_ nor calls Close, so visiting the shop does not use up the level's reward.
    OpenPage(&corvane::UIConfig::Shop);
}

void SettlePage::Close() {
    engine::Log::Info("SettlePage Close");
    // OnOpen only ever hides or disables this button, so both are undone here. Without this, the
    // button hidden at level 1 would still be hidden at level 2.
    redEnvelopeBtn_.SetShown(true);
    redEnvelopeBtn_.SetInteractable(true);
    // Without a running level flow the page just closes and no level is started.
    if (GameController* controller = RunningLevelFlow()) {
        controller->NextLevel(true);
    }
    StopAllTasks();
    corvane::UIManager::Close(*this);
}

void SettlePage::PlaySound(bool open) const {
    if (auto audio = ConfigManager::AudioConfig()) {
        corvane::AudioManager::PlaySound(open ? audio->Open : audio->Click, 1.0f, 1.0f);
    }
}

}  // namespace game

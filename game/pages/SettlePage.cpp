#include "game/pages/SettlePage.h"

#include <string>

#include "framework/audio/AudioManager.h"
#include "framework/core/Messenger.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Economy.h"
#include "game/flow/GameController.h"
#include "game/pages/PageElements.h"
#include "game/pages/Placements.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/base/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {
namespace {

using corvane::AdsManager;
using corvane::AnalyticsManager;
using corvane::RecordManager;
namespace Elements = PageElements;

GameConfig CurrentGameConfig() {
    auto config = ConfigManager::GameConfig();
    return config ? *config : GameConfig{};
}

}  // namespace

void SettlePage::SetStoreReviewRequest(StoreReviewRequest request) {
    storeReview_ = std::move(request);
}

void SettlePage::OnCreated() {
    FindElements();
    WireButtons();
    BuildOpenSequence();
    corvane::Messenger<int>::AddListener("OnCoinUpdate", this, &SettlePage::SetRedPoint);
    listening_ = true;
}

void SettlePage::OnDestroyed() {
    if (listening_) {
        corvane::Messenger<int>::RemoveListener("OnCoinUpdate", this, &SettlePage::SetRedPoint);
        listening_ = false;
    }
    openSequence_.Kill();
}

void SettlePage::FindElements() {
    const engine::SceneObject& root = Object();
    nextLevelBtn_ = Elements::Find<engine::Button>(root, "nextLevelBtn");
    middleNextLevelBtn_ = Elements::Find<engine::Button>(root, "middleNextLevelBtn");
    redEnvelopeBtn_ = Elements::Find<engine::Button>(root, "redEnvelopeBtn");
    shopBtn_ = Elements::Find<engine::Button>(root, "shopBtn");
    coinAmountText_ = Elements::Find<engine::TextLabel>(root, "coinAmountText");
    coinText_ = Elements::Find<engine::TextLabel>(root, "coinText");
    suggestText_ = Elements::Find<engine::TextLabel>(root, "suggestText");
    redPoint_ = Elements::FindObject(root, "RedPoint");
    trans_ = GetComponent<engine::RectPlacement>();
    canvasGroup_ = GetComponent<engine::GroupOpacity>();
    if (!canvasGroup_) {
        canvasGroup_ = &AddComponent<engine::GroupOpacity>();
    }
}

void SettlePage::WireButtons() {
    PageElements::WireClick(nextLevelBtn_, *this, &SettlePage::NextLevel);
    PageElements::WireClick(middleNextLevelBtn_, *this, &SettlePage::NextLevel);
    PageElements::WireClick(redEnvelopeBtn_, *this, &SettlePage::GetReward);
    PageElements::WireClick(shopBtn_, *this, &SettlePage::GoShopping);
}

// Appears at once and grows to full size, on real time so a speed-up never hurries it.
void SettlePage::BuildOpenSequence() {
    if (!trans_ || !canvasGroup_) {
        return;
    }
    trans_->GetTransform().SetLocalScale(glm::vec3(0.0f));
    canvasGroup_->SetOpacity(0.0f);
    openSequence_ = engine::Tweens::Sequence(engine::TweenTargetOf(*trans_))
                        .Then(engine::Tweens::FadeTo(*canvasGroup_, 1.0f, 0.0f))
                        .Then(engine::Tweens::ScaleTo(*trans_, 1.0f, ScaleInSeconds))
                        .Wait(HoldSeconds)
                        .WithClock(engine::TweenClock::Unscaled)
                        .Reusable()
                        .Paused();
}

void SettlePage::OnOpen() {
    engine::Log::Info("SettlePage OnOpen ");
    paid_ = false;
    ++openings_;
    const int level = GameController::CurLevelIndex();
    const GameConfig config = CurrentGameConfig();

    const auto show = [](const engine::Ref<engine::Button>& button, bool shown) {
        Elements::SetShown(button ? &button->Object() : nullptr, shown);
    };
    if (level < RewardVideoFromLevel) {
        show(redEnvelopeBtn_, false);
        show(middleNextLevelBtn_, true);
        show(nextLevelBtn_, false);
    } else {
        if (AdsManager::IsRewardVideoReady()) {
            AnalyticsManager::OnRVButtonShow(Placements::Scene().RVSettleCoin);
        } else {
            Elements::SetInteractable(redEnvelopeBtn_.Get(), false);
        }
        show(middleNextLevelBtn_, false);
        show(nextLevelBtn_, true);
    }

    if (trans_ && canvasGroup_) {
        trans_->GetTransform().SetLocalScale(glm::vec3(0.0f));
        canvasGroup_->SetOpacity(0.0f);
    }
    openSequence_.Restart();

    if (coinAmountText_) {
        coinAmountText_->SetText("+" + std::to_string(config.normalCoinGain));
    }
    if (level >= InterstitialFromLevel && level % 2 == 0 && !AdsManager::IsRewardVideoPlayed()) {
        AdsManager::ShowInterVideo(Placements::Key().InterLevelFinish, Placements::Scene().InterLevelFinish,
                                   true);
    }
    AdsManager::SetIsRewardVideoPlayed(false);
    if (level == StoreReviewLevel) {
        ++storeReviews_;
        if (storeReview_) {
            storeReview_();
        } else {
            engine::Log::Info("SettlePage: store review requested");
        }
    }
    if (coinText_) {
        coinText_->SetText(std::to_string(RecordManager::Data().CoinCount()));
    }
    BugSuggest();
    SetRedPoint(RecordManager::Data().CoinCount());
}

void SettlePage::SetRedPoint(int) {
    const corvane::RecordData& record = RecordManager::Data();
    Elements::SetShown(redPoint_.Get(), Economy::ShowAffordableRedDot(record, CurrentGameConfig()));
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
    if (paid_ || !Object().ActiveInHierarchy()) {
        return;
    }
    paid_ = true;
    Economy::GrantCoins(RecordManager::Data(), coins);
    RecordManager::Save();
    Close();
}

void SettlePage::GoShopping() {
    PlaySound(true);
    if (auto config = ConfigManager::UIConfig()) {
        corvane::UIManager::Open(config->Shop);
    }
}

void SettlePage::Close() {
    engine::Log::Info("SettlePage Close");
    Elements::SetShown(redEnvelopeBtn_ ? &redEnvelopeBtn_->Object() : nullptr, true);
    Elements::SetInteractable(redEnvelopeBtn_.Get(), true);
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

namespace game {

nlohmann::ordered_json SettlePage::DumpJson() const {
    const auto button = [](const engine::Ref<engine::Button>& b) -> nlohmann::ordered_json {
        if (!b) {
            return nullptr;
        }
        return {{"shown", b->Object().ActiveInHierarchy()}, {"interactable", b->Interactable()}};
    };
    const auto label = [](const engine::Ref<engine::TextLabel>& l) -> nlohmann::ordered_json {
        return l ? nlohmann::ordered_json(l->Text()) : nlohmann::ordered_json(nullptr);
    };
    return {
        {"buttons",
         {{"next", button(nextLevelBtn_)},
          {"middleNext", button(middleNextLevelBtn_)},
          {"redEnvelope", button(redEnvelopeBtn_)},
          {"shop", button(shopBtn_)}}},
        {"texts",
         {{"coinAmount", label(coinAmountText_)},
          {"coin", label(coinText_)},
          {"suggest", label(suggestText_)}}},
        {"redPoint", redPoint_ && redPoint_->ActiveSelf()},
        {"openings", openings_},
        {"storeReviews", storeReviews_},
    };
}

}  // namespace game

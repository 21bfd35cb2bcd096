#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

#include "framework/ui/UIBasePage.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/TextLabel.h"

namespace game {

// The level complete page of a won (or skipped) normal level. Pays the level's coins, or the
// video's coins in their place, asks for the level-end interstitial and the store review at
// their levels, tells how many coins a shop item still needs, and leads to the next level or to
// the shop. While it is open GameController::CurLevelIndex is still the level just won.
class SettlePage : public corvane::UIBasePage {
public:
    static constexpr std::string_view kTypeName = "SettlePage";
    static constexpr float ScaleInSeconds = 0.3f;
    static constexpr float HoldSeconds = 0.2f;
    // The first two levels offer only the plain reward and no hint.
    static constexpr int RewardVideoFromLevel = 2;
    static constexpr int InterstitialFromLevel = 4;
    static constexpr int StoreReviewLevel = 5;

    // Asks the store for a rating. Until the app services land this is a hook; without one the
    // request is only logged.
    using StoreReviewRequest = std::function<void()>;
    static void SetStoreReviewRequest(StoreReviewRequest request);

    void OnOpen() override;

    void SetRedPoint(int coinCount);
    void BugSuggest();
    void NextLevel();
    void GetReward();
    void GoShopping();
    void Close();

    // The page as a tester sees it, and what its openings asked for this run (the state dump's
    // "settlePage").
    nlohmann::ordered_json DumpJson() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void FindElements();
    void WireButtons();
    void BuildOpenSequence();
    void PayAndClose(int coins);
    void PlaySound(bool open) const;

    engine::Ref<engine::Button> nextLevelBtn_;
    engine::Ref<engine::Button> middleNextLevelBtn_;
    engine::Ref<engine::Button> redEnvelopeBtn_;
    engine::Ref<engine::Button> shopBtn_;
    engine::Ref<engine::TextLabel> coinAmountText_;
    engine::Ref<engine::RectPlacement> trans_;
    engine::Ref<engine::GroupOpacity> canvasGroup_;
    engine::TweenSequence openSequence_;
    engine::Ref<engine::TextLabel> coinText_;
    engine::Ref<engine::TextLabel> suggestText_;
    engine::Ref<engine::SceneObject> redPoint_;
    bool listening_ = false;
    // A reward is paid once per opening: a second tap, or a video finishing after a tap on next,
    // must not pay again or start a second level.
    bool paid_ = false;
    int openings_ = 0;
    int storeReviews_ = 0;

    static inline StoreReviewRequest storeReview_;
};

}  // namespace game

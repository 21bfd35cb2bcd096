#pragma once

#include <string_view>

#include "framework/ui/DialogAnimation.h"
#include "framework/ui/TemplatePage.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace game {

// The level complete page of a won (or skipped) normal level. Pays the level's coins, or the
// video's coins in their place, asks for the level-end interstitial and the store review at
// their levels, tells how many coins a shop item still needs, and leads to the next level or to
// the shop. While it is open GameController::CurLevelIndex is still the level just won.
class SettlePage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "SettlePage";
    static constexpr float ScaleInSeconds = 0.3f;
    static constexpr float HoldSeconds = 0.2f;
    // The first two levels offer only the plain reward and no hint.
    static constexpr int RewardVideoFromLevel = 2;
    static constexpr int InterstitialFromLevel = 4;
    static constexpr int StoreReviewLevel = 5;

    void OnOpen() override;

    void SetRedPoint(int coinCount);
    void BugSuggest();
    void NextLevel();
    void GetReward();
    void GoShopping();
    void Close();

protected:
    void OnPageCreated() override;

private:
    using Text = corvane::PageElement<engine::TextLabel>;

    void PayAndClose(int coins);
    void PlaySound(bool open) const;

    // The template's elements, in the order of the state dump's "settlePage", and what the
    // page's openings asked for this run.
    corvane::PageButton nextLevelBtn_{this, "nextLevelBtn", &SettlePage::NextLevel, "buttons/next"};
    corvane::PageButton middleNextLevelBtn_{this, "middleNextLevelBtn", &SettlePage::NextLevel,
                                            "buttons/middleNext"};
    corvane::PageButton redEnvelopeBtn_{this, "redEnvelopeBtn", &SettlePage::GetReward,
                                        "buttons/redEnvelope"};
    corvane::PageButton shopBtn_{this, "shopBtn", &SettlePage::GoShopping, "buttons/shop"};
    Text coinAmountText_{this, "coinAmountText", "texts/coinAmount"};
    Text coinText_{this, "coinText", "texts/coin"};
    Text suggestText_{this, "suggestText", "texts/suggest"};
    // Its own switch: a tester reads it after the page has closed, once the next level started.
    corvane::PageElement<engine::SceneObject> redPoint_{
        this, "RedPoint", {"redPoint", corvane::DumpStyle::ActiveSelf}};
    corvane::PageDumpValue openingsDump_{this, "openings", [this] { return openings_; }};
    corvane::PageDumpValue storeReviewsDump_{this, "storeReviews", [this] { return storeReviews_; }};

    corvane::DialogAnimation opening_;
    // A reward is paid once per opening: a second tap, or a video finishing after a tap on next,
    // must not pay again or start a second level.
    bool paid_ = false;
    int openings_ = 0;
    int storeReviews_ = 0;
};

}  // namespace game

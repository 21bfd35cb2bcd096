#pragma once

#include <optional>
#include <string_view>

#include "framework/ui/DialogAnimation.h"
#include "framework/ui/TemplatePage.h"
#include "game/board/model/CatalogueData.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace game {

// The reward of a won challenge level: that day's entry of the two-week reward table. Extra
// bottles and undo charges can be taken once or, for a reward video, doubleReward times; a skin
// or a background is taken as it is and put in use on the board at once. Closing the page
// restarts the normal level the player was on and shows the calendar with the day taken.
class ChallengeLevelSettlePage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "ChallengeLevelSettlePage";

    void OnOpen() override;

    void AddRewardItem(int multiple);
    void NormalBtnClick();
    void RewardBtnClick();
    void Close();

    int DoubleReward() const { return doubleReward_; }
    void SetDoubleReward(int multiple) { doubleReward_ = multiple; }

protected:
    void OnPageCreated() override;

private:
    using Picture = corvane::PageElement<engine::Image>;
    using Text = corvane::PageElement<engine::TextLabel>;

    void ShowCountedReward(bool bottle, const char* term);
    void ShowCosmeticReward(const std::string& shopSprite);
    nlohmann::ordered_json RewardDump() const;

    corvane::PageButton rewardBtn_{this, "rewardBtn", &ChallengeLevelSettlePage::RewardBtnClick,
                                   "buttons/reward"};
    corvane::PageButton normalBtn_{this, "normalBtn", &ChallengeLevelSettlePage::NormalBtnClick,
                                   "buttons/normal"};
    corvane::PageButton normalMiddleBtn_{this, "normalMiddleBtn", &ChallengeLevelSettlePage::NormalBtnClick,
                                         "buttons/normalMiddle"};
    corvane::PageButton returnBtn_{this, "returnBtn", &ChallengeLevelSettlePage::Close, "buttons/return"};
    Picture undoImage_{this, "undoImage", "images/undo"};
    Picture bottleImage_{this, "bottleImage", "images/bottle"};
    Picture skinImage_{this, "skinImage", "images/skin"};
    Picture skinBackgroundImage_{this, "skinBackgroundImage", "images/skinBackground"};
    Text rewardText_{this, "rewardText", {"texts/reward", corvane::DumpStyle::IfShown}};
    Text rewardAmountText_{this, "rewardAmountText", {"texts/rewardAmount", corvane::DumpStyle::IfShown}};
    corvane::PageDumpValue rewardDump_{this, "reward", [this] { return RewardDump(); }};
    corvane::PageDumpValue doubleRewardDump_{this, "doubleReward", [this] { return doubleReward_; }};

    int doubleReward_ = 2;
    std::optional<ChallengeRewardData> rewardData_;
    corvane::DialogAnimation animation_;
    // The reward is granted and the page left once per opening: a second tap during the closing
    // animation, or a video finishing after a tap on take, must not pay twice or restart twice.
    bool granted_ = false;
    bool leaving_ = false;
};

}  // namespace game

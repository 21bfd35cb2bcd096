#pragma once

#include <string_view>

#include "framework/ui/DialogAnimation.h"
#include "framework/ui/TemplatePage.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace game {

// The reward page of a won normal-challenge level: the first win of each level pays
// min(2000, 500 × (level + 1)) coins, later wins nothing. Closing pays and restarts the normal
// level the player was on.
class NormalChallengeSettlePage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "NormalChallengeSettlePage";
    static constexpr int CoinsPerLevel = 500;
    static constexpr int MaxReward = 2000;

    // The coins of the first win of normal-challenge level `index`.
    static int FirstWinReward(int index);

    void OnOpen() override;
    void Close();

protected:
    void OnPageCreated() override;

private:
    corvane::PageButton closeBtn_{this, "closeBtn", &NormalChallengeSettlePage::Close, "buttons/close"};
    corvane::PageElement<engine::RectPlacement> challengeImage_{this, "challengeImage"};
    corvane::PageElement<engine::TextLabel> coinCountText_{
        this, "coinCountText", {"texts/coinCount", corvane::DumpStyle::IfShown}};
    corvane::PageElement<engine::Image> coin_{this, "coin", "images/coin"};
    corvane::PageDumpValue rewardDump_{this, "reward", [this] { return reward_; }};
    corvane::PageDumpValue paidDump_{this, "paid", [this] { return paid_; }};

    corvane::DialogAnimation animation_;
    int reward_ = 0;
    // Paid once per opening: the page pays at the tap, before its closing animation ends.
    bool paid_ = false;
};

}  // namespace game

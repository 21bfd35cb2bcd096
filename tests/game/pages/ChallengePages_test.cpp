#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PagesFixture.h"
#include "game/pages/ChallengePage.h"
#include "game/pages/ChallengePageContentField.h"
#include "game/pages/NormalChallengeSettlePage.h"
#include "game/pages/UIEffect.h"

namespace pagestest {
namespace {

using game::ChallengePage;
using Status = ChallengePage::Status;

// The calendar's row from the record: taken days, the days earnable now, and the play button.
TEST(ChallengeCalendar, MarksTheDaysFromRewardsEarnedAndLoginDays) {
    struct Case {
        int rewardsEarned;
        int loginDays;
        const char* days;  // t taken, . not yet, a earnable now
        bool playable;
        int weekOffset;
    };
    const Case cases[] = {
        {0, 1, "a......", true, 0},   // a new record
        {1, 1, "t......", false, 0},  // day 1 won, no new login day yet
        {3, 6, "tttaaa.", true, 0},   // slots 3 to 5 earnable; its level is number 3
        {6, 8, "tttttt.", true, 0},   // g = 6, d = 1: playable though no day is marked
        {7, 8, "a......", true, 7},   // the second week starts over at slot 0
        {11, 12, "tttta..", true, 7},  {13, 14, "tttttt.", true, 7},
        {14, 14, ".......", false, 7},  // from the third week on the second week's rewards stay
        {2, 9, "tt.....", true, 0},     // d = 2 ≤ g: nothing marked
    };
    for (const Case& c : cases) {
        const std::string expected = c.days;
        const ChallengePage::Marks marks = ChallengePage::MarkCalendar(c.rewardsEarned, c.loginDays);
        std::string shown;
        for (Status day : marks.days) {
            shown += day == Status::Taken ? 't' : day == Status::Available ? 'a' : '.';
        }
        SCOPED_TRACE(testing::Message() << c.rewardsEarned << " rewards, " << c.loginDays << " login days");
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(marks.playable, c.playable);
        EXPECT_EQ(marks.weekOffset, c.weekOffset);
    }
}

TEST(NormalChallengeReward, FirstWinsPayFiveHundredALevelUpToTwoThousand) {
    EXPECT_EQ(game::NormalChallengeSettlePage::FirstWinReward(0), 500);
    EXPECT_EQ(game::NormalChallengeSettlePage::FirstWinReward(1), 1000);
    EXPECT_EQ(game::NormalChallengeSettlePage::FirstWinReward(2), 1500);
    EXPECT_EQ(game::NormalChallengeSettlePage::FirstWinReward(3), 2000);
    EXPECT_EQ(game::NormalChallengeSettlePage::FirstWinReward(14), 2000);
}

// The three looks of a calendar day on the real slot template: the taken look dims every effect
// and ticks the day, the earnable one marks it and wakes its frame, the default one shows none.
TEST_F(PagesTest, ADaySlotHasItsTakenNotYetAndEarnableLooks) {
    engine::SceneObject* root = engine::Prefabs::Instantiate("RootCanvas");
    ASSERT_NE(root, nullptr);
    engine::SceneObject* slotObject = engine::Prefabs::Instantiate("Pages/Parts/ChallengeDaySlot", root);
    ASSERT_NE(slotObject, nullptr);
    auto* slot = slotObject->GetComponent<game::ChallengePageContentField>();
    ASSERT_NE(slot, nullptr);
    std::vector<game::UIEffect*> effects;
    slotObject->GetComponentsInChildren(effects, true);
    ASSERT_FALSE(effects.empty());
    auto* btnGet = slotObject->Find("btnGet")->GetComponent<engine::Button>();
    const engine::SceneObject* check = slotObject->Find("check");
    const engine::SceneObject* available = slotObject->Find("availableImage");

    struct Look {
        void (game::ChallengePageContentField::*apply)();
        float effectFactor;
        bool interactable;
        bool checked;
        bool marked;
        const char* state;
    };
    const Look looks[] = {
        {&game::ChallengePageContentField::RewardGetStatus, 1.0f, false, true, false, "taken"},
        {&game::ChallengePageContentField::NowAvailable, 0.0f, true, false, true, "available"},
        {&game::ChallengePageContentField::DefaultStatus, 0.0f, false, false, false, "default"},
        {&game::ChallengePageContentField::RewardGetStatus, 1.0f, false, true, false, "taken"},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.state);
        (slot->*look.apply)();
        for (const game::UIEffect* effect : effects) {
            EXPECT_EQ(effect->EffectFactor(), look.effectFactor);
        }
        EXPECT_EQ(btnGet->Interactable(), look.interactable);
        EXPECT_EQ(check->ActiveSelf(), look.checked);
        EXPECT_EQ(available->ActiveSelf(), look.marked);
        EXPECT_EQ(slot->DumpJson()["state"], look.state);
    }

    slot->ShowReward(false, 3);
    EXPECT_EQ(slot->DumpJson()["icon"], "undo");
    EXPECT_EQ(slot->DumpJson()["reward"], "X3");
}

}  // namespace
}  // namespace pagestest

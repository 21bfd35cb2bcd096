#include <gtest/gtest.h>

#include <string>

#include "game/pages/ChallengePage.h"
#include "game/pages/NormalChallengeSettlePage.h"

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
        {11, 12, "tttta..", true, 7},
        {13, 14, "tttttt.", true, 7},
        {14, 14, ".......", false, 7},  // from the third week on the second week's rewards stay
        {2, 9, "tt.....", true, 0},   // d = 2 ≤ g: nothing marked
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

}  // namespace

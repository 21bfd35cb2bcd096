/*
 * Follows the level flow from a player's start to the settle page and on to the next level. Each
 * test prepares a record, starts a controller on a small database and then calls it directly,
 * through the board hooks or by real pours. Results are read from the record, the analytics
 * reports, the counting pages and the log. Calling RecordManager::Load replaces the record in
 * memory with the saved one, so checks after it show what was written to disk. Level indices start
 * at 0, while reports carry numbers from 1.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/core/Messenger.h"
#include "framework/record/RecordManager.h"
#include "framework/time/TimeManager.h"
#include "game/board/BottleController.h"
#include "game/board/PourMoveStepper.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelFlowBoardHooks.h"
#include "platform/loc/Loc.h"
#include "platform/time/Clock.h"
#include "platform/ui/TextLabel.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

using flowtest::Database;
using flowtest::FlowTest;
using game::GameController;
using Pair = std::pair<std::string, std::string>;

TEST_F(FlowTest, AFirstStartDressesTheBoardAndStartsTheSavedLevel) {
    GameController& controller = StartController(Database(3));

    const corvane::RecordData& record = Record();
    EXPECT_EQ(record.SelectedBgName(), "sea");
    EXPECT_EQ(record.SelectedBottleName(), "glass");
    EXPECT_EQ(record.SelectCapName(), "cork");
    EXPECT_TRUE(record.IsBottleUnlocked("glass"));
    // Only the chosen skin is unlocked, not the whole catalogue.
    EXPECT_FALSE(record.IsBottleUnlocked("frost"));
    // The first login day is stamped, not counted.
    EXPECT_EQ(record.day, 1);
    EXPECT_EQ(record.month, 5);
    EXPECT_EQ(record.hour, 10);
    EXPECT_EQ(record.loginDayNum, 1);

    // Index 0 is reported as level 1.
    EXPECT_EQ(Reports("OnLevelStart"), (std::vector<Pair>{{"1", "Normal"}}));
    EXPECT_TRUE(IsOpen("Main"));
    EXPECT_EQ(game::BottlesManager::Bottles().size(), 2u);
    EXPECT_EQ(GameController::LevelDatabase(), controller.Instance()->LevelDatabase());
    EXPECT_EQ(GameController::DumpJson()["mode"], "normal");
}

TEST_F(FlowTest, ASecondStartKeepsThePlayersCosmetics) {
    Record().UnlockBg("coral");
    Record().SetSelectedBgName("coral");
    StartController(Database(1));
    EXPECT_EQ(Record().SelectedBgName(), "coral");
    EXPECT_FALSE(Record().IsBgUnlocked("sea"));
    // A record that already has a background is not dressed at all: the bottle stays unset instead
    // of being filled in from the catalogue.
    EXPECT_EQ(Record().SelectedBottleName(), std::nullopt);
}

// Where CalcuNextLevel goes from the record's level, and what it saves.
TEST_F(FlowTest, TheNextLevelFollowsTheRecordAndWrapsAfterTheLast) {
    struct Case {
        int recordLevel;
        int expected;
    };
    // With 300 levels the last index is 299, so 298 moves on to it and 299 wraps to 0. From -1 the
    // next level is 0.
    for (const Case& step : {Case{0, 1}, Case{298, 299}, Case{299, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(step.recordLevel);
        Restart();
        // Each case gets its own folder; otherwise Init would read the record saved by the case
        // before.
        engine::DataFolder::Set(folder_ / std::to_string(step.recordLevel));
        corvane::RecordManager::Init();
        Record().SetCurLevelIndex(step.recordLevel);
        // -1: a challenge won while the record was at level 0 (its complete page comes next).
        GameController* controller = &StartController(Database(300));
        // Set a second time because the start itself corrects an index outside the database, which
        // would lose the -1 before NextLevel is called.
        Record().SetCurLevelIndex(step.recordLevel);
        controller->NextLevel(true);
        EXPECT_EQ(GameController::CurLevelIndex(), step.expected);
        EXPECT_EQ(Record().CurLevelIndex(), step.expected);
        corvane::RecordManager::Load();  // what was saved
        EXPECT_EQ(Record().CurLevelIndex(), step.expected);
    }
}

TEST_F(FlowTest, ASavedLevelBeyondAShrunkDatabaseStartsTheFirstLevel) {
    std::vector<std::string> warnings;
    // Subscribed before the start, as the warning is logged while the controller looks for its
    // level.
    engine::ScopedLogSubscription watch([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(message);
        }
    });
    Record().SetCurLevelIndex(350);
    StartController(Database(300));
    EXPECT_EQ(GameController::CurLevelIndex(), 0);
    EXPECT_EQ(Reports("OnLevelStart"), (std::vector<Pair>{{"1", "Normal"}}));
    corvane::RecordManager::Load();
    EXPECT_EQ(Record().CurLevelIndex(), 0);
    // Searched for instead of compared, so other warnings during the start do not matter here.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "level 350 is null"), warnings.end());
}

// However far outside the database a saved index lies, the start-up lands on the first level in
// one step: one warning, one save for the choice (and one for the login check), no overflow.
TEST_F(FlowTest, ASavedLevelFarOutsideTheDatabaseStartsTheFirstLevelInOneStep) {
    // Five levels have the indices 0 to 4, so 5 is the nearest wrong one. The limits of int would
    // overflow if the index were stepped or added to carelessly.
    for (const int saved : {-20000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 5}) {
        SCOPED_TRACE(saved);
        Restart();
        engine::DataFolder::Set(folder_ / std::to_string(saved));
        corvane::RecordManager::Init();
        Record().SetCurLevelIndex(saved);
        // Saving and reading back puts the bad index on disk first, so the controller meets it as
        // it would after a real restart.
        corvane::RecordManager::Save();
        corvane::RecordManager::Init();
        // Restart dropped the handler, and the start report is checked below.
        corvane::AnalyticsManager::InitWith(*corvane::AnalyticsDummyHandler::Instance());
        int saves = 0;
        std::vector<std::string> warnings;
        engine::ScopedLogSubscription watch([&](engine::LogLevel level, std::string_view message) {
            // Saves are counted by the line that each one writes to the log.
            saves += message.starts_with("SaveData: ") ? 1 : 0;
            if (level == engine::LogLevel::Warning && message.starts_with("level ")) {
                warnings.emplace_back(message);
            }
        });
        StartController(Database(5));
        // A stop at the first wrong case: before the walk was one step, the next one never ended.
        ASSERT_LE(saves, 2);
        EXPECT_EQ(warnings, (std::vector<std::string>{fmt::format("level {} is null", saved)}));
        EXPECT_EQ(GameController::CurLevelIndex(), 0);
        EXPECT_EQ(Reports("OnLevelStart"), (std::vector<Pair>{{"1", "Normal"}}));
        corvane::RecordManager::Load();
        EXPECT_EQ(Record().CurLevelIndex(), 0);
    }
}

// Without any normal level, StartLevel and CalcuNextLevel would hand the start to each other
// for ever; the flow stops with an error instead.
TEST_F(FlowTest, ADatabaseWithoutNormalLevelsStartsNothingAndSaysSo) {
    // Two challenge levels but no normal one: the database is not empty, yet there is nothing the
    // flow could fall back to.
    GameController& controller = StartController(Database(0, 2));
    EXPECT_FALSE(errors_.empty());
    EXPECT_EQ(GameController::LevelData(), nullptr);
    EXPECT_FALSE(IsOpen("Main"));
    // Index 9 does not exist in the challenge series either, so this call looks for a normal level
    // too. Both calls have to return without starting anything.
    controller.StartChallengeLevel(9);
    controller.CalcuNextLevel(false);
    EXPECT_TRUE(Reports("OnLevelStart").empty());
}

TEST_F(FlowTest, OnlyTheFirstFinishAfterAStartActs) {
    GameController& controller = StartController(Database(3));
    controller.FinishLevel();
    // The second call must leave no trace: one win report, one close of the main page and one
    // opening of the settle page.
    controller.FinishLevel();

    EXPECT_EQ(Reports("OnLevelWin"), (std::vector<Pair>{{"1", "Normal"}}));
    EXPECT_FALSE(IsOpen("Main"));
    EXPECT_EQ(Page("Main")->closes, 1);
    EXPECT_TRUE(IsOpen("Settle"));
    EXPECT_EQ(Page("Settle")->opens, 1);
    EXPECT_EQ(GameController::DumpJson()["completions"], 1);
    EXPECT_EQ(GameController::DumpJson()["completePage"], "Settle");
    // FinishLevel leaves saving to the complete page.
    corvane::RecordManager::Load();
    // The start unlocked "sea" in memory. If finishing had saved the record, the loaded one would
    // contain it.
    EXPECT_TRUE(Record().UnlockBgNames().empty());
}

TEST_F(FlowTest, WinningDuringASpeedUpRestoresNormalSpeedButKeepsTheBonus) {
    GameController& controller = StartController(Database(3));
    Record().SpeedUpScale = 2;
    Record().LeftTime = 30.0f;
    corvane::TimeManager::SetSpeed(2.0f);
    controller.FinishLevel();
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
    // Only the engine's speed goes back to normal; the factor stays in the record, so the
    // remaining bonus is not lost with the win.
    EXPECT_EQ(Record().SpeedUpScale, 2);
}

// A won challenge reports its own number and series and lowers the record's level, so that the
// complete page's CalcuNextLevel restarts the same normal level.
TEST_F(FlowTest, WinningAChallengeLevelPaysAndReturnsToTheSameNormalLevel) {
    struct Case {
        bool normalChallenge;
        const char* scene;
        const char* completePage;
    };
    for (const Case& series : {Case{false, "Signin", "ChallengeLevelSettle"},
                               Case{true, "Challenge", "NormalChallengeLevelSettle"}}) {
        SCOPED_TRACE(series.scene);
        Restart();
        engine::DataFolder::Set(folder_ / series.scene);  // a player of their own
        corvane::RecordManager::Init();
        corvane::AnalyticsManager::InitWith(*corvane::AnalyticsDummyHandler::Instance());
        Record().SetCurLevelIndex(7);
        GameController& controller = StartController(Database(10, 6, 6));

        if (series.normalChallenge) {
            GameController::SetCurNormalChallengeLevelIndex(4);
            controller.StartNormalChallengeLevel(4);
        } else {
            controller.StartChallengeLevel(4);
            GameController::SetCurChallengeLevelIndex(4);
        }
        // The challenge start lays out a new board, so its pending slide is played out as well.
        game::BottlesManager::PlayPendingSlide();
        EXPECT_EQ(Reports("OnLevelStart").back(), Pair("5", series.scene));
        EXPECT_EQ(GameController::LevelData()->restrictType,
                  series.normalChallenge ? game::RestrictType::Time : game::RestrictType::Steps);
        // The normal level's index stays at 7 while the challenge is played, which is what makes
        // the return to it possible.
        EXPECT_EQ(GameController::CurLevelIndex(), 7);

        controller.FinishLevel();
        EXPECT_EQ(Reports("OnLevelWin"), (std::vector<Pair>{{"5", series.scene}}));
        // The two series are counted apart: a sign-in challenge raises the number of rewards, a
        // normal challenge its own index.
        EXPECT_EQ(Record().GETRewardTimes, series.normalChallenge ? 0 : 1);
        EXPECT_EQ(Record().NormalChallengeIndex, series.normalChallenge ? 1 : 0);
        EXPECT_TRUE(IsOpen(series.completePage));
        // Lowered from 7 to 6, so that the usual step to the next level lands on 7 again, reported
        // as level 8.
        EXPECT_EQ(Record().CurLevelIndex(), 6);
        // The win clears both flags; one left set would make the next level count as a challenge.
        EXPECT_FALSE(GameController::EnterChallengeLevel());
        EXPECT_FALSE(GameController::EnterNormalChallengeLevel());

        controller.CalcuNextLevel(false);
        EXPECT_EQ(GameController::CurLevelIndex(), 7);
        EXPECT_EQ(Reports("OnLevelStart").back(), Pair("8", "Normal"));
    }
}

TEST_F(FlowTest, AMissingChallengeLevelMovesOnToTheNextNormalLevel) {
    GameController& controller = StartController(Database(5, 2, 2));
    std::vector<std::string> warnings;
    engine::ScopedLogSubscription watch([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(message);
        }
    });
    // Two challenge levels have the indices 0 and 1, so 2 is the first one missing. The flow then
    // goes from normal level 0 to 1, and the call below goes on to 2.
    controller.StartChallengeLevel(2);
    EXPECT_EQ(warnings, (std::vector<std::string>{"level 2 is null"}));
    EXPECT_FALSE(GameController::EnterChallengeLevel());
    EXPECT_EQ(GameController::CurLevelIndex(), 1);

    controller.StartNormalChallengeLevel(5);  // no warning for this series
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(GameController::CurLevelIndex(), 2);
    EXPECT_FALSE(GameController::EnterNormalChallengeLevel());
}

TEST_F(FlowTest, EveryStartResetsTheExtraBottleAndOnlyNormalStartsForgetTheTouch) {
    GameController& controller = StartController(Database(3, 3));
    game::BottlesManager::SetExtraEmptyBottleGetted(true);
    controller.SetBottleIsTouched(true);
    controller.StartChallengeLevel(0);
    EXPECT_FALSE(game::BottlesManager::ExtraEmptyBottleGetted());
    EXPECT_TRUE(controller.BottleIsTouched());
    // Opened once by the first start and again by the challenge, so the page is refreshed for each
    // level.
    EXPECT_EQ(Page("Main")->opens, 2);
    controller.StartLevel(1);
    EXPECT_FALSE(controller.BottleIsTouched());
}

// Last login on (month, day, hour) of 2024 against now; in the designers' order of checks.
TEST_F(FlowTest, LoginDaysCountFromTheHourOfTheLastLogin) {
    struct Case {
        int lastMonth, lastDay, lastHour;
        int year, month, day, hour;
        int added;
    };
    // On the day right after the last login the hour decides, and the first day of a later month
    // or year is treated the same way. Beyond that the hour no longer matters. A longer break
    // still adds just one day: from 10 May to 2 June adds 1.
    const Case cases[] = {
        {1, 31, 20, 2024, 2, 1, 19, 0},   // the next calendar day, but before the hour
        {1, 31, 20, 2024, 2, 1, 20, 1},   // the hour is reached
        {5, 1, 10, 2024, 5, 2, 9, 0},     // the next day, an hour early
        {5, 1, 10, 2024, 5, 3, 9, 1},     // two days on
        {5, 10, 10, 2024, 6, 2, 9, 1},    // a later month, not on its first day
        {12, 31, 23, 2025, 1, 1, 22, 0},  // new year's day before the hour
        {12, 31, 23, 2025, 1, 2, 22, 1},  // a later year, not on the first
        {5, 1, 10, 2024, 5, 1, 23, 0},    // the same day
    };
    // One controller serves the whole table, since each case rewrites the record's stamp and calls
    // TimeCheck itself.
    GameController& controller = StartController(Database(1));
    for (const Case& login : cases) {
        SCOPED_TRACE(testing::Message()
                     << login.lastMonth << "-" << login.lastDay << " " << login.lastHour << "h -> "
                     << login.month << "-" << login.day << " " << login.hour << "h");
        corvane::RecordData& record = Record();
        record.year = 2024;
        record.month = login.lastMonth;
        record.day = login.lastDay;
        record.hour = login.lastHour;
        record.loginDayNum = 3;
        engine::DeviceClock::Set(
            engine::LocalDateTime::FromParts(login.year, login.month, login.day, login.hour));
        controller.TimeCheck();
        EXPECT_EQ(record.loginDayNum, 3 + login.added);
        // The stamp moves even when no day was added. After a login at 9 the next day is therefore
        // measured from 9, not from the earlier 10.
        EXPECT_EQ(record.day, login.day);
        EXPECT_EQ(record.hour, login.hour);
        EXPECT_EQ(record.year, login.year);
        corvane::RecordManager::Load();  // a counted check is saved
        EXPECT_EQ(Record().loginDayNum, 3 + login.added);
    }
}

TEST(GameControllerText, InvertTimeWritesHoursMinutesAndSecondsWithTwoDigitsAtLeast) {
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. Hours are neither wrapped
    // into days nor cut to two digits, as the next case shows.
    EXPECT_EQ(GameController::invertTime(3725), "01:02:05");
    EXPECT_EQ(GameController::invertTime(360000), "100:00:00");
    EXPECT_EQ(GameController::invertTime(0), "00:00:00");
    EXPECT_EQ(GameController::invertTime(59), "00:00:59");
    EXPECT_EQ(GameController::invertTime(3599), "00:59:59");
}

// The countdown runs in real seconds while the engine runs at the speed-up factor.
TEST_F(FlowTest, TheSpeedUpCountsDownInRealTimeAndEndsBackAtNormalSpeed) {
    engine::Loc::ChangeLanguageTo("English");
    GameController& controller = StartController(Database(1));
    auto& label = engine::SceneObject::Create("timeText").AddComponent<engine::TextLabel>();
    controller.SetTimeText(engine::Ref<engine::TextLabel>(label));
    // Set to something other than 0 so that the reset at the end of the speed-up can be seen.
    controller.SetWatchADTimes(2.0f);
    Record().SpeedUpScale = 2;
    Record().LeftTime = 1.5f;
    corvane::TimeManager::SetSpeed(2.0f);

    Frames(30);  // half a second of real time
    // Half a second of real time takes 1.5 down to 1.0. Counting in the doubled engine time would
    // already have reached 0.5, well outside the tolerance.
    EXPECT_NEAR(Record().LeftTime, 1.0f, 0.05f);
    EXPECT_EQ(label.Text(), "00:00:01");
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 2.0f);

    // At 60 frames a second this is more than the one second left, so the countdown ends within
    // these frames.
    Frames(70);
    EXPECT_EQ(Record().SpeedUpScale, 1);
    EXPECT_FLOAT_EQ(Record().LeftTime, 0.0f);
    EXPECT_FLOAT_EQ(controller.WatchADTimes(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
    // With the time used up the label returns from the countdown to its usual text.
    EXPECT_EQ(label.Text(), engine::Loc::Get("idt_SpeedUp"));
}

TEST_F(FlowTest, TheBoardSeesTheLevelFlowThroughItsHooks) {
    GameController& controller = StartController(Database(3));
    game::BoardHooks& hooks = game::BoardHooks::Current();
    // The controller has put its own hooks over the fixture's, so what follows goes through the
    // level flow.
    ASSERT_NE(&hooks, &board);

    EXPECT_EQ(hooks.CurrentLevelData(), GameController::LevelData());
    EXPECT_EQ(hooks.Database(), GameController::LevelDatabase());
    EXPECT_FLOAT_EQ(hooks.Rows().oneRow, 0.45f);  // from GameConfig
    // Not set in the fixture's asset, so this is the default.
    EXPECT_FLOAT_EQ(hooks.Rows().twoRowUpper, 0.66f);
    EXPECT_EQ(hooks.CurrentMode(), game::LevelMode::Normal);
    GameController::SetEnterNormalChallengeLevel(true);
    EXPECT_EQ(hooks.CurrentMode(), game::LevelMode::NormalChallenge);
    // Put back because FinishLevel below is expected to open the settle page of a normal level.
    GameController::SetEnterNormalChallengeLevel(false);
    hooks.SetIsBottleFull(true);
    hooks.SetBottleIsTouched(true);
    EXPECT_TRUE(GameController::IsBottleFull());
    EXPECT_TRUE(controller.BottleIsTouched());

    std::vector<bool> starts;
    const corvane::Callback<bool> listener(corvane::CallbackIdentity::Token(this),
                                           [&](bool value) { starts.push_back(value); });
    corvane::Messenger<bool>::AddListener("OnLevelStart", listener);
    hooks.OnLevelStart();
    corvane::Messenger<bool>::RemoveListener("OnLevelStart", listener);
    EXPECT_EQ(starts, (std::vector<bool>{true}));

    int stepDisplays = 0;
    game::LevelFlowBoardHooks::SetChallengeStepsDisplay([&stepDisplays] { ++stepDisplays; });
    hooks.UpdateChallengeSteps();
    // The display is static and the lambda refers to a local counter, so it has to be removed
    // here. The update that follows shows that having no display is allowed and adds nothing to
    // the count.
    game::LevelFlowBoardHooks::SetChallengeStepsDisplay(nullptr);
    hooks.UpdateChallengeSteps();
    EXPECT_EQ(stepDisplays, 1);

    hooks.OpenChallengeLevelFailed();
    EXPECT_TRUE(IsOpen("ChallengeLevelFailed"));
    hooks.FinishLevel();
    EXPECT_TRUE(IsOpen("Settle"));

    // When the level flow goes, the hooks installed before it come back.
    engine::Destroy(controller.Object());
    // A frame has to run before the object and its component are gone.
    Frames(1);
    EXPECT_EQ(&game::BoardHooks::Current(), &board);
    EXPECT_EQ(GameController::Instance(), nullptr);
}

// The solver's pour on the real board rules ends the level exactly once.
TEST_F(FlowTest, PlayingTheLevelToTheEndFinishesItOnce) {
    StartController(Database(3));
    const auto& bottles = game::BottlesManager::Bottles();
    ASSERT_EQ(bottles.size(), 2u);
    // The first hit picks the bottle up and the second names the target, which begins the pour;
    // PlayToEnd then runs it without waiting for frames. Two units onto two solve the level in
    // this single move.
    game::BottlesManager::CheckHitBottle(*bottles[0]);
    game::BottlesManager::CheckHitBottle(*bottles[1]);
    game::PourMoveStepper::PlayToEnd(*bottles[0]);
    ASSERT_TRUE(game::BottlesManager::IsDone());
    game::BottlesManager::EndOfMoveCheck();  // a late second check of the same board
    EXPECT_EQ(Reports("OnLevelWin"), (std::vector<Pair>{{"1", "Normal"}}));
    EXPECT_TRUE(IsOpen("Settle"));
    EXPECT_EQ(Page("Settle")->opens, 1);
}

}  // namespace

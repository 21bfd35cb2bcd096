/*
 * Exercises the main page on small levels and reads the outcome from its JSON dump, the static
 * record and counting pages. A counting page is a template written under a page's path, so that a
 * test can tell whether and how often it was opened. Tests start a level first and open the page
 * after it, except where GameController opens the page itself. Two kinds of time are in play:
 * frames drive a level's countdown and the tweens, while DeviceClock gives the wall time by which
 * time away is measured. That clock is static, so tests that set it unset it at their end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PagesFixture.h"
#include "framework/core/Messenger.h"
#include "framework/time/TimeManager.h"
#include "game/board/PourMoveStepper.h"
#include "game/board/model/PuzzleDatabase.h"
#include "platform/core/FrameSystems.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputRouter.h"
#include "platform/render/Camera.h"
#include "platform/time/BinaryDateTime.h"
#include "platform/time/Clock.h"
#include "platform/time/DeviceClock.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectPlacement.h"

namespace pagestest {
namespace {

using game::MainPage;
using game::RestrictType;

// The dump is a snapshot by value, so tests call this again after each step instead of keeping a
// result.
nlohmann::ordered_json Dump(const MainPage& page) {
    return page.DumpJson();
}

// Takes the page's short name, not its template path. The result is null both when no page of that
// name is known and when the page found is not a counting one, so a non-null result also proves
// that the written template was used.
CountingPage* Counting(std::string_view name) {
    const auto& pages = corvane::UIManager::Pages();
    auto found = pages.find(name);
    return found == pages.end() ? nullptr : dynamic_cast<CountingPage*>(found->second.Get());
}

TEST_F(PagesTest, TimeLimitedChallengeCountsDownAndOpensTheFailedPageOnce) {
    WriteCountingPage(UiConfig().ChallengeLevelFailed, false);
    game::GameController::SetEnterChallengeLevel(true);
    StartLevel(SmallLevel(RestrictType::Time, 0, 65), 7);
    MainPage& page = OpenMain();

    Frames(1);
    // The clock shows whole seconds, cut down: after one frame about 64.98 of the 65 seconds are
    // left, which reads as 1:04.
    EXPECT_EQ(Dump(page)["texts"]["timeClock"], "00:01:04");
    EXPECT_EQ(Dump(page)["buttons"]["exitChallenge"]["shown"], true);
    EXPECT_EQ(Dump(page)["buttons"]["speedUp"]["shown"], false);
    EXPECT_EQ(Dump(page)["badges"]["levelTitle"], false);

    Frames(60 * 64);  // 64 s and a frame gone: just under a second left
    EXPECT_EQ(Dump(page)["texts"]["timeClock"], "00:00:00");
    // 3841 frames have run, about 64.02 seconds. The clock already reads zero with 0.98 seconds
    // left, but the level fails only when the time itself is used up, which is at frame 3900.
    EXPECT_EQ(Counting("ChallengeLevelFailed"), nullptr);

    Frames(60);
    ASSERT_NE(Counting("ChallengeLevelFailed"), nullptr);
    EXPECT_EQ(Counting("ChallengeLevelFailed")->opened, 1);
    // Two more seconds at zero: a page opened in each frame after the end would show up in the
    // count here.
    Frames(120);
    EXPECT_EQ(Counting("ChallengeLevelFailed")->opened, 1);
}

TEST_F(PagesTest, StepLimitedChallengeShowsTheStepsLeft) {
    game::GameController::SetEnterNormalChallengeLevel(true);
    StartLevel(SmallLevel(RestrictType::Steps, 20, 0), 7);
    MainPage& page = OpenMain();
    EXPECT_EQ(Dump(page)["texts"]["stepsLeft"], "20");
    EXPECT_EQ(Dump(page)["texts"]["timeClock"], nullptr);

    const auto& bottles = game::BottlesManager::Bottles();
    ASSERT_EQ(bottles.size(), 3u);
    // The first hit picks the bottle to pour from and the second the one to pour into. PlayToEnd
    // then finishes the move without running frames, which leaves one entry on the move stack and
    // so 20 - 1 = 19 steps.
    game::BottlesManager::CheckHitBottle(*bottles[0]);
    game::BottlesManager::CheckHitBottle(*bottles[2]);
    game::PourMoveStepper::PlayToEnd(*bottles[0]);
    ASSERT_EQ(game::BottlesManager::MoveOpStack().size(), 1u);
    MainPage::UpdateChallengeSteps();  // what the board calls after every move of such a level
    EXPECT_EQ(Dump(page)["texts"]["stepsLeft"], "19");
}

TEST_F(PagesTest, BottleLimitedChallengeHasNoExtraBottleUntilTheNextLevel) {
    game::GameController::SetEnterChallengeLevel(true);
    StartLevel(SmallLevel(RestrictType::Bottles, 0, 0), 7);
    MainPage& page = OpenMain();
    EXPECT_EQ(Dump(page)["buttons"]["extraBottle"]["shown"], false);

    corvane::UIManager::Close(page);
    game::GameController::SetEnterChallengeLevel(false);
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 8);
    // The result is not needed: the checks below go on using the reference from the first opening,
    // so they rely on the page object being kept when it is closed and shown again when it is
    // reopened.
    OpenMain();
    EXPECT_EQ(Dump(page)["buttons"]["extraBottle"]["shown"], true);
    EXPECT_EQ(Dump(page)["buttons"]["exitChallenge"]["shown"], false);
    EXPECT_EQ(Dump(page)["badges"]["levelTitle"], true);
}

TEST_F(PagesTest, TheNewNormalChallengeIsOfferedOnceEvenWhenTheMainPageOpensAgainOnItsLevel) {
    WriteCountingPage(UiConfig().FirstNormalChallenge, true);
    // The index counts from zero, so 9 stands for level 10.
    corvane::RecordManager::Data().SetCurLevelIndex(9);  // level 10 opens the series
    engine::SceneObject& object = engine::SceneObject::Create("GameController");
    // The object is inactive while the component is added, so the controller does not start before
    // it has its level database. Activating it afterwards starts it, and it opens the main page on
    // its own.
    object.SetActive(false);
    object.AddComponent<game::GameController>().SetLevelDatabase(game::PuzzleDatabase::Load());
    object.SetActive(true);
    Frames(2);
    ASSERT_TRUE(corvane::UIManager::IsOpened(UiConfig().Main));
    ASSERT_NE(Counting("FirstNormalChallenge"), nullptr);
    EXPECT_EQ(Counting("FirstNormalChallenge")->opened, 1);

    corvane::UIManager::Close(UiConfig().Main);
    corvane::UIManager::Open(UiConfig().Main);
    Frames(2);
    EXPECT_EQ(Counting("FirstNormalChallenge")->opened, 1);
}

TEST_F(PagesTest, UndoInAStepLimitedLevelGivesTheStepBack) {
    game::GameController::SetEnterNormalChallengeLevel(true);
    StartLevel(SmallLevel(RestrictType::Steps, 20, 0), 7);
    MainPage& page = OpenMain();
    const auto& bottles = game::BottlesManager::Bottles();
    game::BottlesManager::CheckHitBottle(*bottles[0]);
    game::BottlesManager::CheckHitBottle(*bottles[2]);
    game::PourMoveStepper::PlayToEnd(*bottles[0]);
    MainPage::UpdateChallengeSteps();
    ASSERT_EQ(Dump(page)["texts"]["stepsLeft"], "19");

    // The test does not call UpdateChallengeSteps after this click, so the undo itself has to
    // bring the text up to date, from 19 back to 20.
    page.Object().Find("btnUndo")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(game::BottlesManager::MoveOpStack().size(), 0u);
    EXPECT_EQ(Dump(page)["texts"]["stepsLeft"], "20");
}

// One row of the table: the speed-up time left and the whole minutes away, then the time and scale
// expected once the main page has opened. A scale of 2 means the speed-up still runs, 1 that it
// has ended.
struct TimeAway {
    float leftSeconds;
    int minutesAway;
    float expectedLeft;
    int expectedScale;
};

class SpeedUpAfterTimeAway : public PagesTest, public ::testing::WithParamInterface<TimeAway> {};

// Time left and time away are each cut to whole minutes before they are subtracted. With 600
// seconds left and 270 away that is 10 - 4 = 6 minutes, or 360 seconds; cutting only the
// difference of 330 seconds would give 300 instead. With 59 seconds left there is no whole minute,
// so the speed-up ends even though the player was away for less time than that.
TEST_P(SpeedUpAfterTimeAway, KeepsWholeMinutesLeftOrEnds) {
    const TimeAway away = GetParam();
    corvane::RecordData& record = corvane::RecordManager::Data();
    record.LeftTime = away.leftSeconds;
    record.SpeedUpScale = 2;
    // Stamped when the player left, half a minute more than the whole minutes away.
    const engine::LocalDateTime now = *engine::LocalDateTime::Parse("2026-12-25 11:59:59");
    engine::DeviceClock::Set(now);
    // The stamp has to be in the record before the page opens, because opening is what takes the
    // time away off. Four minutes away put it 270 seconds before now.
    record.offLineTime = engine::BinaryDateTime::FromLocal(now.AddSeconds(-(away.minutesAway * 60 + 30)));
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 7);
    MainPage& page = OpenMain();

    EXPECT_FLOAT_EQ(record.LeftTime, away.expectedLeft);
    EXPECT_EQ(record.SpeedUpScale, away.expectedScale);
    // The stamp is cleared once it has been used, so a later opening cannot take the same time off
    // again.
    EXPECT_EQ(record.offLineTime, 0);
    if (away.expectedScale == 1) {
        EXPECT_EQ(Dump(page)["texts"]["speedUp"], engine::Loc::Get("idt_SpeedUp"));
    } else {
        EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 2.0f);
    }
    engine::DeviceClock::Unset();
}

INSTANTIATE_TEST_SUITE_P(Table, SpeedUpAfterTimeAway,
                         ::testing::Values(TimeAway{600, 4, 360, 2},  // ten minutes, four away
                                           TimeAway{600, 10, 0, 1},   // all of it away
                                           TimeAway{90, 0, 60, 2},    // whole minutes only
                                           TimeAway{59, 0, 0, 1}));   // under a minute ends it

// Back from the background, the minutes played before the main page next opens are the
// countdown's: only the minute away comes off at that opening, once.
TEST_F(PagesTest, SpeedUpLosesOnlyTheTimeAwayNotThePlayAfterTheReturn) {
    corvane::RecordData& record = corvane::RecordManager::Data();
    record.LeftTime = 600;
    record.SpeedUpScale = 2;
    engine::DeviceClock::Set(*engine::LocalDateTime::Parse("2026-12-25 10:00:00"));
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 7);
    OpenMain();
    // There is no stamp yet, so the first opening takes nothing off. No frames are run in this
    // test either, so the countdown stays still and each change of LeftTime comes from time away.
    ASSERT_FLOAT_EQ(record.LeftTime, 600);

    // Pausing stamps 10:00 and the return at 10:01 ends the time away. By 10:05 the stamp is five
    // minutes old, but only that one minute comes off: 600 - 60 = 540.
    engine::Runtime::NotifyPause(true);
    engine::DeviceClock::Set(*engine::LocalDateTime::Parse("2026-12-25 10:01:00"));
    engine::Runtime::NotifyPause(false);
    engine::Runtime::NotifyFocus(true);
    engine::DeviceClock::Set(*engine::LocalDateTime::Parse("2026-12-25 10:05:00"));
    corvane::UIManager::Close(UiConfig().Main);
    OpenMain();
    EXPECT_FLOAT_EQ(record.LeftTime, 540);
    EXPECT_EQ(record.offLineTime, 0);

    // Seven minutes after the pause the page opens once more. The time away was used up at the
    // last opening, so 540 stays.
    engine::DeviceClock::Set(*engine::LocalDateTime::Parse("2026-12-25 10:07:00"));
    corvane::UIManager::Close(UiConfig().Main);
    OpenMain();
    EXPECT_FLOAT_EQ(record.LeftTime, 540);
    engine::DeviceClock::Unset();
}

// Screen pixels covered by a button and everything drawn with it, its label pill included.
engine::UiRect DrawnBounds(const engine::SceneObject& button) {
    std::vector<engine::RectPlacement*> parts;
    button.GetComponentsInChildren(parts, true);
    // The button must have a screen rectangle of its own, since this is read without a check. It
    // is the start value that the parts can only widen.
    engine::UiRect bounds = *button.GetComponent<engine::RectPlacement>()->ScreenRect();
    glm::vec2 low = bounds.min;
    glm::vec2 high = bounds.Max();
    for (const engine::RectPlacement* part : parts) {
        // Parts without a rectangle or with an empty one draw nothing, and taking in their corner
        // could stretch the bounds to a place where nothing is seen.
        if (const auto rect = part->ScreenRect(); rect && !rect->Empty()) {
            low = glm::min(low, rect->min);
            high = glm::max(high, rect->Max());
        }
    }
    // A UiRect is a corner and a size, so the far corner is turned back into an extent: from x =
    // 10 to x = 60 gives a width of 50.
    return {low, high - low};
}

TEST_F(PagesTest, SideButtonsSlideOffTheirOwnScreenEdgeAndComeBackToTheirPlace) {
    // Tweens move only when they are updated, so this hook advances them in each frame with the
    // scaled and the unscaled frame time. Without it the buttons would stay where they are.
    const engine::FrameHook tweens = engine::FrameSystems::Add(engine::FramePhase::Frame, [] {
        engine::Tweens::Update(static_cast<float>(engine::Clock::DeltaTime()),
                               static_cast<float>(engine::Clock::UnscaledDeltaTime()));
    });
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 12);
    MainPage& page = OpenMain();
    // One frame before measuring, so that the places noted below are those of a page that has been
    // through a frame.
    Frames(1);
    const float screenWidth = engine::Camera::ScreenSize().x;
    struct Side {
        const char* name;
        engine::UiRect laidOut;
        glm::vec2 anchoredPosition;
    };
    std::vector<Side> sides;
    for (const char* name : {"btnSkipLevel", "btnSpeedUp", "btnChallenge", "btnNormalChallenge"}) {
        const engine::SceneObject* button = page.Object().Find(name);
        ASSERT_NE(button, nullptr) << name;
        sides.push_back(
            {name, DrawnBounds(*button), button->GetComponent<engine::RectPlacement>()->AnchoredPosition()});
    }

    // The buttons leave after these two broadcasts. The 75 frames are 1.25 seconds, which leaves
    // time for the slide to end before anything is measured.
    corvane::Messenger<bool>::Broadcast("OnLevelStart", true);
    corvane::Messenger<bool>::Broadcast("OnNoSteps", true);
    Frames(75);
    for (const Side& side : sides) {
        const engine::UiRect away = DrawnBounds(*page.Object().Find(side.name));
        // The edge follows from where the button was laid out, not from its name. On a screen 1000
        // wide, one centred at 80 must end with its right side at 0 or less, and one centred at
        // 920 with its left side at 1000 or more. The label pill is part of the bounds, so it has
        // to be gone as well.
        if (side.laidOut.Center().x < screenWidth / 2) {
            EXPECT_LE(away.Max().x, 0.0f) << side.name << " leaves by the left edge";
        } else {
            EXPECT_GE(away.min.x, screenWidth) << side.name << " leaves by the right edge";
        }
    }

    // Closing the page sends the buttons back. Positions are compared with a small tolerance,
    // because a tween ends on floating-point values.
    corvane::UIManager::Close(page);
    Frames(75);
    for (const Side& side : sides) {
        const glm::vec2 back =
            page.Object().Find(side.name)->GetComponent<engine::RectPlacement>()->AnchoredPosition();
        EXPECT_NEAR(back.x, side.anchoredPosition.x, 0.01f) << side.name;
        EXPECT_NEAR(back.y, side.anchoredPosition.y, 0.01f) << side.name;
    }
}

TEST_F(PagesTest, CashPoolIsShownInCentsRoundedHalfToEven) {
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 0);
    MainPage& page = OpenMain();
    const std::string unit = engine::Loc::Get("idt_RMB");
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 cents go to the even 12,
    // and 37.5 to the even 38. Zeros at the end are dropped, so 3.0 is shown as "3", and the unit
    // follows without a space.
    const std::pair<double, std::string> table[] = {{12.5, "12.5"},  {3.0, "3"},      {0.35, "0.35"},
                                                    {0.125, "0.12"}, {0.375, "0.38"}, {0.0, "0"}};
    for (const auto& [cash, shown] : table) {
        page.UpdateCashPool(cash);
        EXPECT_EQ(Dump(page)["texts"]["cashPool"], shown + unit) << cash;
    }
}

TEST_F(PagesTest, EscapePressesTheCloseButtonOfTheTopmostPageThatHasOne) {
    game::AddPageShortcuts(engine::Scenes::Current());
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 3);
    OpenMain();
    WriteCountingPage("Pages/TestWithClose", true);
    WriteCountingPage("Pages/TestWithout", false);
    corvane::UIBasePage* withClose = corvane::UIManager::Open("Pages/TestWithClose");
    // This page lies on top and has no close button, so the key has to look past it to the page
    // below.
    corvane::UIManager::Open("Pages/TestWithout");
    ASSERT_NE(withClose, nullptr);
    Frames(1);

    int closes = 0;
    auto* close = withClose->Object().Find("btnClose")->GetComponent<engine::Button>();
    // The test's own listener closes the page, so the second key press finds no open page with a
    // close button.
    close->WhenClicked().Add([&] {
        ++closes;
        corvane::UIManager::Close(*withClose);
    });
    const auto escape = *engine::KeyPress::FromChord("Escape");
    EXPECT_TRUE(engine::InputRouter::Main().Key(escape));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(corvane::UIManager::IsOpened("Pages/TestWithClose"));

    // No open page has a close button any more: the key is left alone.
    EXPECT_FALSE(engine::InputRouter::Main().Key(escape));
    EXPECT_EQ(closes, 1);

    // A greyed close button is not pressed.
    corvane::UIManager::Open("Pages/TestWithClose");
    // The button pointer and its listener come from before the page was closed and are still in
    // use, so a click that got through would raise the count to 2.
    close->SetInteractable(false);
    engine::InputRouter::Main().Key(escape);
    EXPECT_EQ(closes, 1);
}

TEST_F(PagesTest, CtrlZIsUndoOnlyWhileTheMainPageIsOnTop) {
    game::AddPageShortcuts(engine::Scenes::Current());
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 3);
    MainPage& page = OpenMain();
    Frames(1);
    int undoTaps = 0;
    // Added beside the page's own listener. No move has been made, so there is nothing to undo,
    // and the click itself is what can be counted.
    page.Object().Find("btnUndo")->GetComponent<engine::Button>()->WhenClicked().Add([&] { ++undoTaps; });
    const auto ctrlZ = *engine::KeyPress::FromChord("ctrl+z");

    EXPECT_TRUE(engine::InputRouter::Main().Key(ctrlZ));
    EXPECT_EQ(undoTaps, 1);

    WriteCountingPage("Pages/Dialog", false);
    corvane::UIManager::Open("Pages/Dialog");
    // With a dialog on top the key is reported as not handled, which leaves it free for others.
    EXPECT_FALSE(engine::InputRouter::Main().Key(ctrlZ));
    EXPECT_EQ(undoTaps, 1);
}

TEST_F(PagesTest, OpeningAPageWithoutTemplateDoesNothing) {
    // The game's page list with the three pages pointing at templates that do not exist.
    nlohmann::ordered_json config;
    // Starts from the real list, so the fields that are not replaced below keep their working
    // templates.
    std::ifstream(std::filesystem::path(WATERSORT_SOURCE_DIR) / "assets/Resources/UIConfig.json") >> config;
    for (const char* field : {"Info", "Shop", "Challenge"}) {
        config[field] = std::string("Pages/Missing") + field;
    }
    WriteAsset("UIConfig", config);
    // The configuration may already have been read and kept, so the cache is emptied before the
    // page is opened with the new list.
    game::ConfigManager::ClearCache();
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 9);
    MainPage& page = OpenMain();
    const std::size_t pagesBefore = corvane::UIManager::Pages().size();
    page.OnShopClick();
    page.OnChallengeClick();
    // A failed opening must leave no entry behind, so the number of known pages is compared as
    // well as the main page being open.
    EXPECT_EQ(corvane::UIManager::Pages().size(), pagesBefore);
    EXPECT_TRUE(corvane::UIManager::IsOpened(UiConfig().Main));
}

// Each button opens the page of its own UIConfig field.
TEST_F(PagesTest, EachButtonOpensThePageOfItsField) {
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 9);
    MainPage& page = OpenMain();
    const struct {
        void (MainPage::*click)();
        corvane::UIConfig::PageTemplate opens;
    } buttons[] = {
        {&MainPage::OnSettingClick, &corvane::UIConfig::Info},
        {&MainPage::OnShopClick, &corvane::UIConfig::Shop},
        {&MainPage::OnChallengeClick, &corvane::UIConfig::Challenge},
        {&MainPage::OnNormalChallengeClick, &corvane::UIConfig::NormalChallenge},
        {&MainPage::OnSpeedUpClick, &corvane::UIConfig::SpeedUp},
        {&MainPage::OnExtraBottleClick, &corvane::UIConfig::ExtraBottle},
        {&MainPage::OnExitChallengeClick, &corvane::UIConfig::ChallengeLevelExit},
    };
    for (const auto& button : buttons) {
        const std::string& opens = UiConfig().*button.opens;
        // Written just before the click, at the path that the field holds. A button that opened
        // another field's page would leave this one unknown, and the null check below would stop
        // the test. Pages opened earlier in the loop are not closed, so each click is made with
        // them still there.
        WriteCountingPage(opens, false);
        (page.*button.click)();
        const CountingPage* opened = Counting(corvane::UIManager::PageName(opens));
        ASSERT_NE(opened, nullptr) << opens;
        EXPECT_EQ(opened->opened, 1) << opens;
    }
}

// An ordered_json keeps its keys in the order they were added, so comparing these lists checks the
// order of the entries as well as their names.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// Testers' scripts read the dump by these names.
TEST_F(PagesTest, TheMainPageDumpKeepsItsSectionsAndEntries) {
    StartLevel(SmallLevel(RestrictType::None, 0, 0), 3);
    const nlohmann::ordered_json dump = OpenMain().DumpJson();
    using Keys = std::vector<std::string>;
    EXPECT_EQ(KeysOf(dump), (Keys{"canShow", "buttons", "texts", "countdown", "badges"}));
    EXPECT_EQ(KeysOf(dump["buttons"]), (Keys{"reset", "undo", "extraBottle", "skipLevel", "speedUp",
                                             "challenge", "normalChallenge", "exitChallenge"}));
    EXPECT_EQ(KeysOf(dump["texts"]), (Keys{"level", "coin", "cashPool", "undoTimes", "speedUp", "challenge",
                                           "normalChallenge", "timeClock", "stepsLeft"}));
    EXPECT_EQ(KeysOf(dump["badges"]),
              (Keys{"adUndoTips", "resetAD", "infoRedPoint", "challengeRedPoint", "levelTitle"}));
    EXPECT_EQ(dump["buttons"]["undo"], (nlohmann::ordered_json{{"shown", true}, {"interactable", true}}));
    EXPECT_EQ(dump["texts"]["level"], " 1 ");  // the record's level
    // The challenge is still locked in this record, so its text names the level at which it opens
    // instead of a plain label.
    const std::string opensAt[] = {"5"};
    EXPECT_EQ(dump["texts"]["challenge"], engine::Loc::Format("idt_UnLockLevel", opensAt));
}

}  // namespace
}  // namespace pagestest

/*
 * Drives the real-name dialog and its manager the way a player and the server would. A test shows
 * the dialog, types and clicks through the canvas, or passes a reply straight to
 * HandleCertifyAnswer, so the outcome needs no network. It then checks the pane, the game's time
 * scale, the stored settings, the log and the automation dump. Time limits are tested by setting
 * the device clock and running frames. The final test looks at the calendar of holidays and
 * working weekends behind those limits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ComplianceFixture.h"
#include "framework/compliance/CADPACanvas.h"
#include "framework/compliance/MinorsPlayCalendar.h"
#include "platform/core/Scene.h"

namespace compliancetest {
namespace {

using corvane::GameSettingsPrefs;
using corvane::RealNameAuthManager;
using corvane::RealNameAuthPaneId;
using engine::HttpsOutcome;
using engine::LocalDateTime;
using testing::HasSubstr;

class RealNameAuth : public ComplianceTest {
protected:
    void SetUp() override {
        ComplianceTest::SetUp();
        RealNameAuthManager::Init();
    }
    // Must stay above the subscription, which appends to it. Listening begins before SetUp, so
    // lines logged during start-up are in here too, and a test that cares about new lines clears
    // it first.
    std::vector<std::string> logLines;
    engine::ScopedLogSubscription log_{
        [this](engine::LogLevel, std::string_view message) { logLines.emplace_back(message); }};

    bool LogMentions(const std::string& text) const {
        return std::ranges::any_of(
            logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(RealNameAuth, NothingOpensWhileTheRemoteSwitchIsOff) {
    // Init has already run with the switch on, so this also shows that the switch is read when the
    // dialog is asked for.
    SetSwitch(false);
    EXPECT_FALSE(RealNameAuthManager::ShowRealNameAuthCanvas());
    RealNameAuthManager::ShowRealNameAuthInfo();
    EXPECT_EQ(RealNameAuthManager::Canvas(), nullptr);
    EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
}

TEST_F(RealNameAuth, AFreshStartOpensAnEmptyRegisterPaneAndPausesTheGame) {
    EXPECT_TRUE(RealNameAuthManager::ShowRealNameAuthCanvas());
    EXPECT_EQ(Pane(), RealNameAuthPaneId::Register);
    EXPECT_EQ(engine::Clock::TimeScale(), 0.0f);
    EXPECT_EQ(Canvas().NameField()->Text(), "");
    EXPECT_EQ(Canvas().IDField()->Text(), "");
    EXPECT_FALSE(Canvas().NameWarningShown());
    EXPECT_FALSE(Canvas().IDWarningShown());
    EXPECT_EQ(Canvas().Object().Name(), "RealNameAuthCanvas");
}

TEST_F(RealNameAuth, TheGameStaysPausedWhileTheDialogIsUpWhateverSetsItsSpeed) {
    RealNameAuthManager::ShowRealNameAuthCanvas();
    // The speed is changed behind the dialog's back. Within a frame the pause is back, and the
    // requested speed takes effect once the dialog closes.
    corvane::TimeManager::SetSpeed(1.0f);  // a level starting beneath the dialog
    Frames(1);
    EXPECT_EQ(engine::Clock::TimeScale(), 0.0f);
    Canvas().OnBackGameClick();  // Friday 20:30, unverified: not limited
    Frames(1);
    EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
}

TEST_F(RealNameAuth, InvalidInputShowsItsWarningAndSendsNothing) {
    RealNameAuthManager::ShowRealNameAuthCanvas();
    // A name of blanks counts as empty. The number is valid, so just the name's warning may show.
    Type("  ", kMinorId);
    Canvas().OnRegisterClick();
    EXPECT_TRUE(Canvas().NameWarningShown());
    EXPECT_FALSE(Canvas().IDWarningShown());
    EXPECT_EQ(RealNameAuthManager::RequestsInFlight(), 0);
    EXPECT_FALSE(Canvas().WaitingTipShown());

    // The check character is left off, which makes 17 characters. The name is good now, so its
    // warning has to go away.
    Type("张三", "11010520100615008");
    Canvas().OnRegisterClick();
    EXPECT_FALSE(Canvas().NameWarningShown());
    EXPECT_TRUE(Canvas().IDWarningShown());
    EXPECT_EQ(RealNameAuthManager::RequestsInFlight(), 0);
    // What was typed is kept for the run, though invalid.
    EXPECT_EQ(RealNameAuthManager::RealNameAuthIDCard(), "11010520100615008");
}

// The replies vary the form of the code and data, and the numbers vary in form and age. A code of
// 1 as text, data as a number, a lower-case x and an old 15-digit number must all be accepted. The
// last case is 17 because its birthday, 16 October, is one day after the fixture's date.
TEST_F(RealNameAuth, AcceptedAnswersStoreTheResultsAndShowTheSuccessPane) {
    struct Case {
        const char* id;
        const char* body;
        int age;
        bool adult;
        const char* playerId;
    };
    const Case cases[] = {
        {kMinorId, R"({"code": 1, "data": "abc"})", 11, false, "abc"},
        {"11010519491231002x", R"({"code": "1", "data": 7})", 71, true, "7"},
        {"110105491231002", R"({"code": 1})", 71, true, ""},
        {"11010520031016001X", R"({"code": 1, "data": "p"})", 17, false, "p"},  // 18 tomorrow
    };
    for (const Case& c : cases) {
        // The previous case left the player verified, so this is undone before the dialog is asked
        // for again.
        GameSettingsPrefs::SetBool("IsRealNameAuthed", false);
        RealNameAuthManager::ShowRealNameAuthCanvas();
        // The reply carries no age. It is worked out from the number held by the manager, so that
        // has to be set before the answer is handled.
        RealNameAuthManager::SetRealNameAuthIDCard(c.id);
        RealNameAuthManager::HandleCertifyAnswer(HttpsOutcome::Success, c.body, "");
        EXPECT_TRUE(RealNameAuthManager::IsRealNameAuthed()) << c.body;
        EXPECT_EQ(RealNameAuthManager::RealNameAuthPlayerId(), c.playerId) << c.body;
        EXPECT_EQ(RealNameAuthManager::RealNameAuthAge(), c.age) << c.id;
        // The fallback is the opposite of the expected value, so a result that was not stored
        // fails.
        EXPECT_EQ(GameSettingsPrefs::GetBool("RealNameAuthIsAdult", !c.adult), c.adult) << c.id;
        EXPECT_EQ(Pane(), RealNameAuthPaneId::RegisterSucc) << c.body;
    }
}

// The outcome is judged before the body: the last case carries an accepting code 1 but still
// fails, because the transfer itself did. A reply without a code reads as code 0. Bodies that are
// not a JSON object have no log text to check here.
TEST_F(RealNameAuth, RefusedOrFailedAnswersShowTheFailPaneAndStoreNothing) {
    struct Case {
        HttpsOutcome outcome;
        const char* body;
        const char* logged;
    };
    const Case cases[] = {
        {HttpsOutcome::Success, R"({"code": 0, "data": "abc"})", "OnRealNameCertifyRespon fail code : 0"},
        {HttpsOutcome::Success, R"({"data": "abc"})", "OnRealNameCertifyRespon fail code : 0"},
        {HttpsOutcome::Success, R"({"code": 2})", "OnRealNameCertifyRespon fail code : 2"},
        {HttpsOutcome::Success, "<html>busy</html>", nullptr},
        {HttpsOutcome::Success, R"(["code", 1])", nullptr},
        {HttpsOutcome::ConnectionError, "", "RealNameAuthManager RealNameCertify error : refused"},
        {HttpsOutcome::ProtocolError, R"({"code": 1, "data": "abc"})",
         "RealNameAuthManager RealNameCertify error : refused"},
    };
    RealNameAuthManager::ShowRealNameAuthCanvas();
    RealNameAuthManager::SetRealNameAuthIDCard(kMinorId);
    for (const Case& c : cases) {
        logLines.clear();
        RealNameAuthManager::HandleCertifyAnswer(c.outcome, c.body, "refused");
        EXPECT_EQ(Pane(), RealNameAuthPaneId::RegisterFail) << c.body;
        EXPECT_FALSE(RealNameAuthManager::IsRealNameAuthed()) << c.body;
        if (c.logged) {
            EXPECT_TRUE(LogMentions(c.logged)) << c.body;
        }
    }
    EXPECT_EQ(RealNameAuthManager::RealNameAuthPlayerId(), "");
    EXPECT_EQ(RealNameAuthManager::RealNameAuthAge(), 0);
    // The stored key carries the settings_ prefix. The check is that no entry was written at all,
    // which a value of false would not show.
    EXPECT_FALSE(engine::Preferences::HasKey("settings_IsRealNameAuthed"));
}

TEST_F(RealNameAuth, TryAgainRefillsWhatWasTyped) {
    RealNameAuthManager::ShowRealNameAuthCanvas();
    Type("李四", "440301200808151233");
    Canvas().OnRegisterClick();
    RealNameAuthManager::HandleCertifyAnswer(HttpsOutcome::Success, R"({"code": 0})", "");
    ASSERT_EQ(Pane(), RealNameAuthPaneId::RegisterFail);
    // The fields are emptied by hand, so the text that returns must come from what the manager
    // kept at the click.
    Type("", "");
    corvane::RealNameAuthCanvas::OnOpenRegisterPaneClick();
    EXPECT_EQ(Pane(), RealNameAuthPaneId::Register);
    EXPECT_EQ(Canvas().NameField()->Text(), "李四");
    EXPECT_EQ(Canvas().IDField()->Text(), "440301200808151233");
}

TEST_F(RealNameAuth, ContinueInsideThePermittedHourResumesAtTheGamesSpeed) {
    // A speed other than 1 shows that closing the dialog brings back the game's own speed and does
    // not simply set 1.
    corvane::TimeManager::SpeedUp(2.0f);
    RealNameAuthManager::ShowRealNameAuthCanvas();
    RealNameAuthManager::SetRealNameAuthIDCard(kMinorId);
    RealNameAuthManager::HandleCertifyAnswer(HttpsOutcome::Success, R"({"code": 1})", "");
    EXPECT_EQ(engine::Clock::TimeScale(), 0.0f);
    Canvas().OnBackGameClick();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(engine::Clock::TimeScale(), 2.0f);
}

TEST_F(RealNameAuth, ContinueOutsideThePermittedHourShowsTheTimeLimitWithTheAge) {
    // 21:00 exactly is the first moment outside the hour. The player, born on 15 June 2010, is 11,
    // and that age goes into the message.
    engine::DeviceClock::Set(LocalDateTime::FromParts(2021, 10, 15, 21, 0));
    RealNameAuthManager::ShowRealNameAuthCanvas();
    RealNameAuthManager::SetRealNameAuthIDCard(kMinorId);
    RealNameAuthManager::HandleCertifyAnswer(HttpsOutcome::Success, R"({"code": 1})", "");
    Canvas().OnBackGameClick();
    EXPECT_EQ(Pane(), RealNameAuthPaneId::TimeLimit);
    EXPECT_EQ(engine::Clock::TimeScale(), 0.0f);
    EXPECT_EQ(Canvas().TimeLimitText()->Text(), "根据国家要求，您的实名信息为11岁，当前时段不允许进入游戏。");
}

TEST_F(RealNameAuth, AVerifiedMinorIsCheckedAtStartAndOnceAMinuteOfGameTime) {
    StoreVerified(15, false);
    engine::DeviceClock::Set(LocalDateTime::FromParts(2021, 10, 15, 20, 59, 30));
    EXPECT_FALSE(RealNameAuthManager::ShowRealNameAuthCanvas());  // inside the hour: plays
    EXPECT_EQ(RealNameAuthManager::Canvas(), nullptr);
    // The device clock runs on with the frames and now says 21:00:29, already past the hour.
    // Nothing shows yet because the check comes once a minute and not at the moment the hour ends.
    Seconds(59);
    EXPECT_EQ(RealNameAuthManager::Canvas(), nullptr);
    Seconds(2);  // the first minute is over; the clock says 21:00:31
    EXPECT_EQ(Pane(), RealNameAuthPaneId::TimeLimit);
    EXPECT_THAT(Canvas().TimeLimitText()->Text(), HasSubstr("15岁"));
}

TEST_F(RealNameAuth, TheCheckWaitsWhileTheGameIsPaused) {
    StoreVerified(15, false);
    // On this Monday play is not allowed at any hour, so a check that ran would open the dialog.
    engine::DeviceClock::Set(LocalDateTime::FromParts(2021, 10, 18, 20, 30));  // a Monday
    corvane::TimeManager::PauseGame();
    // More than two check intervals pass without a check, so paused time does not count towards
    // the minute.
    Seconds(130);
    EXPECT_EQ(RealNameAuthManager::Canvas(), nullptr);
    EXPECT_FALSE(LogMentions("RealNameAuthManager CheckTimeLimit"));
    corvane::TimeManager::StartGame();
    // One second over a full interval, counted from when the game runs again.
    Seconds(61);
    EXPECT_EQ(Pane(), RealNameAuthPaneId::TimeLimit);
}

TEST_F(RealNameAuth, AnUnverifiedPlayerIsNeverChecked) {
    engine::DeviceClock::Set(LocalDateTime::FromParts(2021, 10, 18, 20, 30));
    // Two intervals pass on a day closed to minors. The log is searched as well as the dialog,
    // since a check that ran and found nothing to show would leave the canvas null too.
    Seconds(125);
    EXPECT_FALSE(LogMentions("RealNameAuthManager CheckTimeLimit"));
    EXPECT_EQ(RealNameAuthManager::Canvas(), nullptr);
}

TEST_F(RealNameAuth, PlayTimeFollowsTheHourTheWeekdayAndTheHolidayLists) {
    struct Case {
        LocalDateTime at;
        bool exhausted;
    };
    // The hour runs from 20:00:00 to 20:59:59. A listed day overrides its weekday both ways: a
    // working Saturday is closed and a holiday on a Tuesday is open. In a year without lists the
    // weekday alone decides.
    const Case cases[] = {
        {LocalDateTime::FromParts(2021, 10, 15, 20, 30), false},  // Friday
        {LocalDateTime::FromParts(2021, 10, 15, 20, 0, 0), false},
        {LocalDateTime::FromParts(2021, 10, 15, 20, 59, 59), false},
        {LocalDateTime::FromParts(2021, 10, 15, 21, 0), true},
        {LocalDateTime::FromParts(2021, 10, 15, 19, 59, 59), true},
        {LocalDateTime::FromParts(2021, 10, 18, 20, 30), true},   // Monday
        {LocalDateTime::FromParts(2021, 10, 9, 20, 30), true},    // Saturday, a working day
        {LocalDateTime::FromParts(2021, 9, 22, 20, 30), true},    // Wednesday
        {LocalDateTime::FromParts(2021, 9, 21, 20, 30), false},   // Tuesday, Mid-Autumn holiday
        {LocalDateTime::FromParts(2021, 10, 17, 20, 30), false},  // Sunday
        {LocalDateTime::FromParts(2024, 2, 4, 20, 30), true},     // Sunday, a working day (later list)
        {LocalDateTime::FromParts(2025, 1, 29, 20, 30), false},   // Wednesday, Spring Festival
        {LocalDateTime::FromParts(2030, 1, 4, 20, 30), false},    // not listed: a Friday is a Friday
        {LocalDateTime::FromParts(2030, 1, 7, 20, 30), true},
    };
    StoreVerified(15, false);
    for (const Case& c : cases) {
        engine::DeviceClock::Set(c.at);
        EXPECT_EQ(RealNameAuthManager::IsPlayTimeExhausted(), c.exhausted) << c.at.ToString();
    }
    // The same moments again for an adult, for whom neither the hour nor the day matters.
    GameSettingsPrefs::SetBool("RealNameAuthIsAdult", true);
    for (const Case& c : cases) {
        engine::DeviceClock::Set(c.at);
        EXPECT_FALSE(RealNameAuthManager::IsPlayTimeExhausted()) << c.at.ToString();
        EXPECT_FALSE(RealNameAuthManager::CheckTimeLimit());
    }
}

TEST_F(RealNameAuth, PurchasesAreAllowedUntilLimitsAreSet) {
    // No limits are set yet, so even a very large amount passes.
    EXPECT_TRUE(RealNameAuthManager::IsCanBuy(1000000));
    // An amount must fit both limits, and one equal to a limit still fits. With 100 and 50 the
    // second one stops 51; with 40 and 50 the first one stops 50. An adult is not held to either.
    RealNameAuthManager::SetPayLimits(100, 50);
    EXPECT_TRUE(RealNameAuthManager::IsCanBuy(50));
    EXPECT_FALSE(RealNameAuthManager::IsCanBuy(51));
    RealNameAuthManager::SetPayLimits(40, 50);
    EXPECT_FALSE(RealNameAuthManager::IsCanBuy(50));
    GameSettingsPrefs::SetBool("RealNameAuthIsAdult", true);
    EXPECT_TRUE(RealNameAuthManager::IsCanBuy(1000000));
}

TEST_F(RealNameAuth, TheNameAndNumberNeverReachTheFileOrTheLogAndDumpsMaskThem) {
    // Puts a number on disk under the key in use, and the caches are cleared so that it is
    // noticed. It has to be gone from the file at the end.
    engine::Preferences::SetString("settings_RealNameAuthIDCard", "stale-number");  // an older build's
    corvane::GameSettingsPrefs::ClearCaches();
    RealNameAuthManager::ShowRealNameAuthCanvas();
    Type("欧阳小明", kMinorId);
    Canvas().OnRegisterClick();  // goes out to the configured server, which does not exist here
    // This reply repeats the number back, so the logging of the answer is put to the test as well
    // as that of the request.
    RealNameAuthManager::HandleCertifyAnswer(HttpsOutcome::Success,
                                             std::string(R"({"code": 1, "echo": ")") + kMinorId + "\"}", "");
    ASSERT_TRUE(RealNameAuthManager::IsRealNameAuthed());
    const std::string file = PreferencesFileText();
    EXPECT_THAT(file, HasSubstr("settings_IsRealNameAuthed"));
    for (const std::string& secret :
         {std::string("欧阳小明"), std::string(kMinorId), std::string("stale-number")}) {
        EXPECT_THAT(file, Not(HasSubstr(secret)));
        EXPECT_FALSE(LogMentions(secret)) << secret;
        EXPECT_THAT(engine::AutomationHooks::Main().BuildDump().dump(), Not(HasSubstr(secret)));
    }
    const auto settings = GameSettingsPrefs::DumpJson();
    // The first and last characters stay and each one between becomes a star, counted in
    // characters and not bytes: four characters give two stars, the 18 of the number give sixteen.
    EXPECT_EQ(settings["RealNameAuthRealName"], "欧**明");
    EXPECT_EQ(settings["RealNameAuthIDCard"], "1****************X");
    EXPECT_TRUE(LogMentions("RealNameAuthManager RealNameCertify jsonStr : "));
    EXPECT_TRUE(LogMentions("\"echo\":\"1****************X\""));
}

TEST_F(RealNameAuth, TheWaitingNoticeHidesAfterItsTimeOnRealTime) {
    RealNameAuthManager::ShowRealNameAuthCanvas();
    Canvas().ShowWaitingTip();
    // The dialog holds the game's time scale at 0, so a timer on game time would not end. 6.4 and
    // then 6.6 seconds put the limit between those two.
    Seconds(6.4);
    EXPECT_TRUE(Canvas().WaitingTipShown());
    Seconds(0.2);
    EXPECT_FALSE(Canvas().WaitingTipShown());
}

TEST_F(RealNameAuth, TheDumpSectionTellsTheDialogsState) {
    RealNameAuthManager::ShowRealNameAuthCanvas();
    const auto dump = engine::AutomationHooks::Main().BuildDump()["realName"];
    EXPECT_EQ(dump["switchOn"], true);
    EXPECT_EQ(dump["dialogShown"], true);
    EXPECT_EQ(dump["pane"], "Register");
    EXPECT_EQ(dump["verified"], false);
    EXPECT_EQ(dump["requestsInFlight"], 0);
    // No frame has run since the dialog opened, so the full minute is left.
    EXPECT_EQ(dump["nextCheckSeconds"], 60.0);
    // For these members the test asks that they exist and leaves their values open.
    for (const char* member :
         {"nameWarning", "idWarning", "waitingTip", "age", "adult", "playerId", "playTimeExhausted"}) {
        EXPECT_TRUE(dump.contains(member)) << member;
    }
}

TEST_F(RealNameAuth, EachAgeRatingNoticeClosesItself) {
    RealNameAuthManager::ShowCADPACanvas();
    // A second call adds another notice and does not reuse the first.
    RealNameAuthManager::ShowCADPACanvas();
    const std::vector<corvane::CADPACanvas*> notices = engine::Scenes::FindComponents<corvane::CADPACanvas>();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(engine::Clock::TimeScale(), 0.0f);
    const auto app = corvane::CorvaneManager::AppConfig();
    EXPECT_EQ(notices[0]->DumpJson()["infoText"], app->CADPADesc);
    // The click must close the notice it belongs to and leave the other one up. Game time resumes
    // with this first close.
    notices[0]->OnOKClick();
    EXPECT_FALSE(notices[0]->Object().ActiveSelf());
    EXPECT_TRUE(notices[1]->Object().ActiveSelf());
    EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
}

TEST_F(RealNameAuth, AYearTheListsDoNotCoverIsReportedAtStart) {
    // The fixture has already run Init for 2021, so its lines are dropped before each year is
    // tried.
    logLines.clear();
    engine::DeviceClock::Set(LocalDateTime::FromParts(2030, 3, 1, 9, 0));
    RealNameAuthManager::Init();
    EXPECT_TRUE(LogMentions("the holiday lists do not cover 2030"));
    logLines.clear();
    engine::DeviceClock::Set(LocalDateTime::FromParts(2025, 3, 1, 9, 0));
    RealNameAuthManager::Init();
    EXPECT_FALSE(LogMentions("do not cover"));
}

TEST(MinorsPlayCalendar, TheAssetKeepsThe2021ListsAndOnlyWeekendsAreWorkingWeekends) {
    const auto& calendar = corvane::MinorsPlayCalendar::Current();
    const auto builtIn = corvane::MinorsPlayCalendar::BuiltIn2021();
    // The asset may add days to the built-in lists but must not lose one, so this tests for
    // containment and not equality.
    for (const std::string& day : builtIn.holidays) {
        EXPECT_TRUE(calendar.holidays.contains(day)) << day;
    }
    for (const std::string& day : builtIn.workingWeekends) {
        EXPECT_TRUE(calendar.workingWeekends.contains(day)) << day;
    }
    EXPECT_EQ(builtIn.holidays.size(), 31u);
    EXPECT_EQ(builtIn.workingWeekends.size(), 7u);
    for (const std::string& day : calendar.workingWeekends) {
        // Parse gives an optional that is read without a check, so every entry must be a valid
        // date.
        const auto weekDay = LocalDateTime::Parse(day)->WeekDay();
        EXPECT_TRUE(weekDay == engine::DayOfWeek::Saturday || weekDay == engine::DayOfWeek::Sunday) << day;
        // A day cannot be a holiday and a working day at once, or the calendar would contradict
        // itself.
        EXPECT_FALSE(calendar.holidays.contains(day)) << day;
    }
    for (int year = 2021; year <= 2025; ++year) {
        EXPECT_TRUE(calendar.ListsYear(year)) << year;
    }
    // The years on either side of the covered range, 2021 to 2025, must count as not listed.
    EXPECT_FALSE(calendar.ListsYear(2020));
    EXPECT_FALSE(calendar.ListsYear(2026));
    // Month 13 does not exist, so loading such a list fails with an exception and the bad day is
    // not quietly kept.
    EXPECT_THROW(nlohmann::ordered_json::parse(R"({"holidays": ["2021-13-01"], "workingWeekends": []})")
                     .get<corvane::MinorsPlayCalendar>(),
                 std::exception);
}

}  // namespace
}  // namespace compliancetest

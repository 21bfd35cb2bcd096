/*
 * Tests the game's speed control and the dates it remembers between runs. Two values are kept
 * apart throughout: the speed factor held by TimeManager and the scale of the engine clock, which
 * some calls change together and others separately. The date tests set the device clock by hand,
 * send the runtime pause or quit notices, and read the leave time back through TimeManager or from
 * the preferences.
 */
#include "framework/time/TimeManager.h"

#include <gtest/gtest.h>

#include "framework/record/GameSettingsPrefs.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/Preferences.h"
#include "platform/time/Clock.h"
#include "platform/time/DeviceClock.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

using engine::Clock;
using engine::LocalDateTime;

class TimeManagerTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The clock is fixed before Init, so every time read in a test is exactly Start() until
        // the test moves it.
        engine::DeviceClock::Set(Start());
        TimeManager::Init();
    }
    void TearDown() override {
        // Releases the fixed time, which would otherwise leak into later tests.
        engine::DeviceClock::Unset();
        FrameworkTest::TearDown();
    }
    static LocalDateTime Start() { return LocalDateTime::FromParts(2024, 5, 6, 9, 30, 15); }
};

// One row of the speed table: change runs from a speed of 1, then timeScale is compared with
// TimeManager's factor and engineScale with the engine clock. A plain function pointer is enough
// because the lambdas capture nothing.
struct SpeedCase {
    const char* what;
    void (*change)();
    float timeScale;
    float engineScale;
};

TEST_F(TimeManagerTest, SpeedFactorsChangeTheEngineScaleAsDocumented) {
    const SpeedCase cases[] = {
        {"SpeedUp(0.5) is ignored", [] { TimeManager::SpeedUp(0.5f); }, 1, 1},
        {"SpeedUp(1) is ignored", [] { TimeManager::SpeedUp(1); }, 1, 1},
        {"SlowDown(2) is ignored", [] { TimeManager::SlowDown(2); }, 1, 1},
        {"SlowDown(1) is ignored", [] { TimeManager::SlowDown(1); }, 1, 1},
        {"SpeedUp(2)", [] { TimeManager::SpeedUp(2); }, 2, 2},
        {"SpeedUp twice multiplies",
         [] {
             // Factors multiply: 2 * 1.5 = 3.
             TimeManager::SpeedUp(2);
             TimeManager::SpeedUp(1.5f);
         },
         3, 3},
        {"SlowDown(0.5)", [] { TimeManager::SlowDown(0.5f); }, 0.5f, 0.5f},
        {"SetSpeed leaves TimeScale", [] { TimeManager::SetSpeed(2); }, 1, 2},
        {"ResetSpeed after SpeedUp",
         [] {
             TimeManager::SpeedUp(4);
             TimeManager::ResetSpeed();
         },
         1, 1},
        {"PauseGame", [] { TimeManager::PauseGame(); }, 1, 0},
        {"StartGame brings back TimeScale, not SetSpeed",
         [] {
             // SetSpeed moves only the engine to 2 and the pause takes it to 0; StartGame then
             // writes the factor, still 1, so the 2 is lost.
             TimeManager::SetSpeed(2);
             TimeManager::PauseGame();
             TimeManager::StartGame();
         },
         1, 1},
        {"StartGame after SpeedUp",
         [] {
             // Here the factor itself became 2, so it survives the pause and StartGame restores
             // it.
             TimeManager::SpeedUp(2);
             TimeManager::PauseGame();
             TimeManager::StartGame();
         },
         2, 2},
    };
    for (const SpeedCase& c : cases) {
        // Both values are put back before each row, so no row depends on the one before it; the
        // clock is set directly so as not to rely on ResetSpeed, which is itself under test.
        TimeManager::ResetSpeed();
        Clock::SetTimeScale(1);
        c.change();
        EXPECT_FLOAT_EQ(TimeManager::TimeScale(), c.timeScale) << c.what;
        EXPECT_FLOAT_EQ(Clock::TimeScale(), c.engineScale) << c.what;
        // The dump follows the engine scale and not the factor, which shows in rows where they
        // differ, such as PauseGame with 0 against 1.
        EXPECT_EQ(TimeManager::DumpJson(), nlohmann::ordered_json(Clock::TimeScale())) << c.what;
    }
}

TEST_F(TimeManagerTest, InitResetsTheSpeedFactorWithoutTouchingTheEngineScale) {
    TimeManager::SpeedUp(2);
    TimeManager::SetSpeed(3);
    // The factor goes from 2 back to 1 while the engine keeps the 3 from SetSpeed, so a caller who
    // wants normal speed after Init must set the clock too.
    TimeManager::Init();
    EXPECT_EQ(TimeManager::TimeScale(), 1.0f);
    EXPECT_EQ(Clock::TimeScale(), 3.0f);
}

TEST_F(TimeManagerTest, PausingTheAppStoresTheLeaveTimeAndResumingLeavesIt) {
    engine::Runtime::NotifyPause(true);
    const std::string stored = engine::Preferences::GetString("settings_LeaveTime", "");
    // The text is parsed and not compared as written, so the test does not depend on the stored
    // date format.
    EXPECT_EQ(GameSettingsPrefs::ParseDateTime(stored), Start());
    EXPECT_EQ(TimeManager::LeaveTime(), Start());

    // Resuming 90 s later must not overwrite the stored time; otherwise the span since leaving
    // would read 0 instead of 90 s.
    engine::DeviceClock::Set(Start().AddSeconds(90));
    engine::Runtime::NotifyPause(false);
    EXPECT_EQ(TimeManager::LeaveTime(), Start());
    EXPECT_EQ(engine::Preferences::GetString("settings_LeaveTime", ""), stored);
    EXPECT_EQ(TimeManager::LeaveTimeSpan(), std::chrono::seconds(90));
}

TEST_F(TimeManagerTest, QuittingStoresTheLeaveTime) {
    // A day later than in SetUp, so a leave time taken at Init would be noticed.
    engine::DeviceClock::Set(Start().AddDays(1));
    engine::Runtime::NotifyQuit();
    StartRun();
    EXPECT_EQ(TimeManager::LeaveTime(), Start().AddDays(1));
}

TEST_F(TimeManagerTest, UnwrittenDatesReadAsNowAndToday) {
    EXPECT_EQ(TimeManager::RegisterDay(), Start().Date());
    // With nothing stored the leave time falls back to the current time, which makes the span zero
    // and not some huge value.
    EXPECT_EQ(TimeManager::LeaveTime(), Start());
    EXPECT_EQ(TimeManager::LeaveTimeSpan(), std::chrono::seconds(0));
    // Nothing writes the register day: it is the day of the current run.
    EXPECT_FALSE(engine::Preferences::HasKey("settings_RegisterDay"));
}

}  // namespace
}  // namespace corvane

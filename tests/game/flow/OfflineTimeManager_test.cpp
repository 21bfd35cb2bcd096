#include "game/flow/OfflineTimeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "framework/record/RecordManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/time/BinaryDateTime.h"
#include "platform/time/DeviceClock.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace Velmor {
namespace {

using corvane::RecordManager;
using engine::LocalDateTime;

LocalDateTime At(const char* text) {
    return *LocalDateTime::Parse(text);
}

// In Beijing's zone (UTC+8, as a POSIX rule), where the game's players are.
class OfflineTimeTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        const char* zone = std::getenv("TZ");
        savedZone_ = zone ? zone : "";
        hadZone_ = zone != nullptr;
        setenv("TZ", "CST-8", 1);
        tzset();
        RecordManager::Init();
    }
    void TearDown() override {
        engine::DeviceClock::Unset();
        FrameworkTest::TearDown();
        if (hadZone_) {
            setenv("TZ", savedZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static OfflineTimeManager& Manager() {
        return engine::Scenes::Current()
            .CreateObject("OfflineTimeManager")
            .AddComponent<OfflineTimeManager>();
    }
    // The stamp as read back from the save file.
    static std::int64_t SavedStamp() {
        RecordManager::Init();
        return RecordManager::Data().offLineTime;
    }

private:
    std::string savedZone_;
    bool hadZone_ = false;
};

// 2026-12-25 10:00:00 in Beijing as another build of the game stores it: the UTC moment
// (02:00:00) in 100 ns ticks since year 1, with the local-time bit.
constexpr std::int64_t kTenOClockStamp = -8584034428854775808;

struct AwayCase {
    const char* now;
    std::int64_t stamp;
    int hours;
    int minutes;
    int seconds;
};

TEST_F(OfflineTimeTest, CountsWholeUnitsFromAStampOfAnotherBuild) {
    const AwayCase cases[] = {
        {"2026-12-25 11:59:59", kTenOClockStamp, 1, 119, 7199},
        {"2026-12-25 10:00:00", kTenOClockStamp, 0, 0, 0},
        {"2026-12-26 10:00:30", kTenOClockStamp, 24, 1440, 86430},
        // The clock was set back before the stamp: negative, cut toward zero.
        {"2026-12-25 09:00:30", kTenOClockStamp, 0, -59, -3570},
        // No stamp counts as now.
        {"2026-12-25 11:59:59", 0, 0, 0, 0},
    };
    OfflineTimeManager& manager = Manager();
    for (const AwayCase& c : cases) {
        engine::DeviceClock::Set(At(c.now));
        RecordManager::Data().offLineTime = c.stamp;
        EXPECT_EQ(manager.GetOfflineTimeToInt(TimeType::Hour), c.hours) << c.now;
        EXPECT_EQ(manager.GetOfflineTimeToInt(TimeType::Minute), c.minutes) << c.now;
        EXPECT_EQ(manager.GetOfflineTimeToInt(TimeType::Second), c.seconds) << c.now;
        EXPECT_EQ(manager.GetOfflineTimeToInt(static_cast<TimeType>(7)), c.minutes) << c.now;
    }
    // A stamp from a clock gone far wrong gives the nearest int, not a wrapped one.
    RecordManager::Data().offLineTime = engine::BinaryDateTime::FromLocal(At("1900-01-01 00:00:00"));
    EXPECT_EQ(manager.GetOfflineTimeToInt(TimeType::Second), std::numeric_limits<int>::max());
    EXPECT_GT(manager.GetOfflineTimeToInt(TimeType::Minute), 0);

    RecordManager::Data().offLineTime = kTenOClockStamp;
    engine::DeviceClock::Set(At("2026-12-25 11:59:59"));
    const auto dump = OfflineTimeManager::DumpJson();
    EXPECT_EQ(dump["stamp"], kTenOClockStamp);
    EXPECT_EQ(dump["local"], "2026-12-25 10:00:00");
    EXPECT_EQ(dump["minutesAway"], 119);
}

TEST_F(OfflineTimeTest, PauseAndQuitStampAndSaveButResumeWritesNothing) {
    OfflineTimeManager& manager = Manager();
    engine::DeviceClock::Set(At("2026-12-25 10:00:00"));
    engine::Runtime::NotifyPause(true);
    EXPECT_EQ(RecordManager::Data().offLineTime, kTenOClockStamp);
    EXPECT_EQ(SavedStamp(), kTenOClockStamp);

    engine::DeviceClock::Set(At("2026-12-25 11:00:00"));
    engine::Runtime::NotifyPause(false);
    engine::Runtime::NotifyFocus(true);
    EXPECT_EQ(RecordManager::Data().offLineTime, kTenOClockStamp);
    EXPECT_EQ(SavedStamp(), kTenOClockStamp);
    EXPECT_EQ(manager.GetOfflineTimeToInt(TimeType::Minute), 60);

    // Quit before the hour away was taken off the speed-up: the stamp lies that hour before now,
    // so the next run (of any build) still counts it.
    engine::DeviceClock::Set(At("2026-12-25 12:30:15"));
    engine::Runtime::NotifyQuit();
    EXPECT_EQ(engine::BinaryDateTime::ToLocal(SavedStamp()), At("2026-12-25 11:30:15"));
}

// Only the time the game really was away counts, once: the minutes played after coming back are
// the countdown's, whenever the main page next asks.
TEST_F(OfflineTimeTest, TimeAwayEndsWithTheReturnAndIsTakenOnce) {
    engine::DeviceClock::Set(At("2026-12-25 09:00:00"));
    OfflineTimeManager& manager = Manager();
    engine::DeviceClock::Set(At("2026-12-25 10:00:00"));
    engine::Runtime::NotifyPause(true);
    engine::DeviceClock::Set(At("2026-12-25 10:10:00"));
    engine::Runtime::NotifyPause(false);
    engine::DeviceClock::Set(At("2026-12-25 10:40:00"));
    EXPECT_EQ(manager.GetOfflineTimeToInt(TimeType::Minute), 10);

    // Away twice before the main page asks: both periods, none of the play between them.
    engine::Runtime::NotifyPause(true);
    engine::DeviceClock::Set(At("2026-12-25 10:45:00"));
    engine::Runtime::NotifyPause(false);
    engine::DeviceClock::Set(At("2026-12-25 11:00:00"));
    EXPECT_EQ(manager.TakeOfflineTimeToInt(TimeType::Minute), 15);
    EXPECT_EQ(manager.TakeOfflineTimeToInt(TimeType::Minute), 0);
    EXPECT_EQ(OfflineTimeManager::DumpJson()["minutesAway"], 0);

    // Away again after it was taken: that period alone.
    engine::Runtime::NotifyPause(true);
    EXPECT_EQ(engine::BinaryDateTime::ToLocal(RecordManager::Data().offLineTime), At("2026-12-25 11:00:00"));
    engine::DeviceClock::Set(At("2026-12-25 11:03:00"));
    engine::Runtime::NotifyPause(false);
    engine::DeviceClock::Set(At("2026-12-25 11:30:00"));
    EXPECT_EQ(manager.TakeOfflineTimeToInt(TimeType::Second), 180);
}

// A save of another build read at the start of a run: the time away ends when the run begins,
// and a quit while in the background keeps the moment the player first left.
TEST_F(OfflineTimeTest, AStampFromTheSaveCountsUpToTheStartOfTheRun) {
    RecordManager::Data().offLineTime = kTenOClockStamp;
    engine::DeviceClock::Set(At("2026-12-25 11:59:59"));
    OfflineTimeManager& manager = Manager();
    engine::DeviceClock::Set(At("2026-12-25 12:05:00"));
    EXPECT_EQ(manager.TakeOfflineTimeToInt(TimeType::Minute), 119);

    RecordManager::Data().offLineTime = 0;  // as the main page leaves it
    engine::DeviceClock::Set(At("2026-12-25 13:00:00"));
    engine::Runtime::NotifyPause(true);
    engine::DeviceClock::Set(At("2026-12-25 14:00:00"));
    engine::Runtime::NotifyQuit();
    EXPECT_EQ(engine::BinaryDateTime::ToLocal(SavedStamp()), At("2026-12-25 13:00:00"));
}

}  // namespace
}  // namespace Velmor

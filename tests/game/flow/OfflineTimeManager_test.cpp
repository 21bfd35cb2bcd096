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
    Manager();
    engine::DeviceClock::Set(At("2026-12-25 10:00:00"));
    engine::Runtime::NotifyPause(true);
    EXPECT_EQ(RecordManager::Data().offLineTime, kTenOClockStamp);
    EXPECT_EQ(SavedStamp(), kTenOClockStamp);

    engine::DeviceClock::Set(At("2026-12-25 11:00:00"));
    RecordManager::Data().offLineTime = 5;  // not saved: a resume must leave both as they are
    engine::Runtime::NotifyPause(false);
    engine::Runtime::NotifyFocus(true);
    EXPECT_EQ(RecordManager::Data().offLineTime, 5);
    EXPECT_EQ(SavedStamp(), kTenOClockStamp);

    engine::DeviceClock::Set(At("2026-12-25 12:30:15"));
    engine::Runtime::NotifyQuit();
    EXPECT_EQ(engine::BinaryDateTime::ToLocal(SavedStamp()), At("2026-12-25 12:30:15"));
}

}  // namespace
}  // namespace Velmor

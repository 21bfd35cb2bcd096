/*
 * Steps the frame clock by hand, one BeginFrame per pretend frame, and checks the game time,
 * unscaled time and device date that follow. The clocks are static state shared by the whole
 * program, so the fixture resets them around its tests. The random tests stand apart from it and
 * seed the generator first, which makes their draws repeatable.
 */
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include "platform/time/DeviceClock.h"
#include "platform/time/Random.h"

namespace {

using engine::Clock;
using engine::DeviceClock;
using engine::LocalDateTime;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Reset(); }
    void TearDown() override {
        Clock::Reset();
        DeviceClock::Unset();
    }
};

TEST_F(ClockTest, TimeScaleScalesGameTimeOnlyAndZeroStopsIt) {
    Clock::BeginFrame(0.1);
    Clock::SetTimeScale(2);
    Clock::BeginFrame(0.1);
    EXPECT_DOUBLE_EQ(Clock::DeltaTime(), 0.2);
    EXPECT_DOUBLE_EQ(Clock::UnscaledDeltaTime(), 0.1);
    Clock::SetTimeScale(0);
    Clock::BeginFrame(0.5);
    EXPECT_DOUBLE_EQ(Clock::DeltaTime(), 0);
    // Game time adds 0.1 at scale 1, 0.1 at scale 2 and 0.5 at scale 0, so 0.3; the unscaled
    // clocks add the raw 0.1 + 0.1 + 0.5 = 0.7.
    EXPECT_NEAR(Clock::Time(), 0.3, 1e-12);
    EXPECT_NEAR(Clock::UnscaledTime(), 0.7, 1e-12);
    EXPECT_NEAR(Clock::RealTimeSinceStartup(), 0.7, 1e-12);
    EXPECT_EQ(Clock::FrameCount(), 3u);
    // A negative scale is held at zero, so game time cannot run backwards.
    Clock::SetTimeScale(-3);
    EXPECT_EQ(Clock::TimeScale(), 0);
}

TEST_F(ClockTest, DeltaTimeIsThePhysicsStepInsideAStep) {
    Clock::BeginFrame(1.0 / 60);
    Clock::BeginPhysicsStep();
    EXPECT_TRUE(Clock::InPhysicsStep());
    // Between the begin and end calls DeltaTime gives the fixed 0.02 s step in place of the 1/60 s
    // frame.
    EXPECT_DOUBLE_EQ(Clock::DeltaTime(), 0.02);
    Clock::EndPhysicsStep();
    EXPECT_DOUBLE_EQ(Clock::DeltaTime(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(Clock::PhysicsTime(), 0.02);
}

TEST_F(ClockTest, ResetReturnsToStartUp) {
    Clock::SetTimeScale(3);
    Clock::BeginFrame(1);
    Clock::Reset();
    EXPECT_EQ(Clock::FrameCount(), 0u);
    EXPECT_EQ(Clock::Time(), 0);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(ClockTest, DeviceClockAdvancesWithRealTimeNotGameTime) {
    DeviceClock::Set(*LocalDateTime::Parse("2024-05-01 10:00:00"));
    Clock::SetTimeScale(0);
    Clock::BeginFrame(59.5);
    // Text shows whole seconds cut down, so 59.5 s reads as :59. The half second is still kept:
    // the next 0.5 s completes the minute.
    EXPECT_EQ(DeviceClock::Now().ToString(), "2024-05-01 10:00:59");
    Clock::BeginFrame(0.5);
    EXPECT_EQ(DeviceClock::Now().ToString(), "2024-05-01 10:01:00");
    EXPECT_EQ(DeviceClock::Today().ToString(), "2024-05-01 00:00:00");
}

TEST_F(ClockTest, DeviceClockKeepsItsTimeAcrossAClockReset) {
    DeviceClock::Set(*LocalDateTime::Parse("2024-05-01 10:00:00"));
    Clock::BeginFrame(30);
    // Reset takes the clock's running time back to zero, so the 30 s already passed must be
    // carried over or the device date would jump back.
    Clock::Reset();
    EXPECT_EQ(DeviceClock::Now().ToString(), "2024-05-01 10:00:30");
    Clock::BeginFrame(30);
    EXPECT_EQ(DeviceClock::Now().ToString(), "2024-05-01 10:01:00");
}

TEST(RandomTest, SameSeedSameSequence) {
    engine::Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(engine::Random::Range(0, 1000));
    }
    engine::Random::Seed(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(engine::Random::Range(0, 1000), first[i]);
    }
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndReachBothEnds) {
    engine::Random::Seed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int exclusive = engine::Random::Range(-2, 3);
        ASSERT_GE(exclusive, -2);
        ASSERT_LT(exclusive, 3);
        int inclusive = engine::Random::RangeInclusive(1, 100);
        ASSERT_GE(inclusive, 1);
        ASSERT_LE(inclusive, 100);
        // With 2000 draws from 100 values, missing a given end is very unlikely, and the fixed
        // seed gives the same outcome on each run.
        sawLow |= inclusive == 1;
        sawHigh |= inclusive == 100;
        float value = engine::Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        float ranged = engine::Random::Range(5.0f, 9.0f);
        ASSERT_GE(ranged, 5.0f);
        ASSERT_LE(ranged, 9.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // With an empty or reversed range the first argument comes back.
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
    EXPECT_EQ(engine::Random::RangeInclusive(4, 2), 4);
}

}  // namespace

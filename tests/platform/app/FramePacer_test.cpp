/*
 * Drives the frame pacers with a clock that the test controls, so that no real time passes.
 * RealTimePacer measures the delta between frames and sleeps off what is left of each one, while
 * FixedStepPacer reports the same step whatever happens.
 */
#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A clock that only moves when the test (or the pacer's sleep) moves it.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    // Both callbacks keep a pointer to this object, so it must stay in place and outlive the
    // pacer.
    RealTimePacer Pacer() {
        return RealTimePacer([this] { return now; },
                             [this](double seconds) {
                                 sleeps.push_back(seconds);
                                 now += seconds;
                             });
    }
};

TEST(RealTimePacer, DeltaIsTheRealTimeBetweenFramesClampedAfterAStall) {
    FakeTime time;
    RealTimePacer pacer = time.Pacer();
    EXPECT_DOUBLE_EQ(pacer.NextFrameDelta(), 1.0 / 60.0);  // the first frame has no predecessor
    time.now += 0.025;
    EXPECT_NEAR(pacer.NextFrameDelta(), 0.025, 1e-9);
    time.now += 3.0;
    EXPECT_DOUBLE_EQ(pacer.NextFrameDelta(), RealTimePacer::kMaxDeltaSeconds);
}

TEST(RealTimePacer, SleepsTheRestOfTheFrameAndDoesNotRushAfterALongOne) {
    FakeTime time;
    RealTimePacer pacer = time.Pacer();
    pacer.NextFrameDelta();
    time.now += 0.004;  // the frame's work
    pacer.WaitForNextFrame(50);
    ASSERT_EQ(time.sleeps.size(), 1u);
    // A frame at 50 per second lasts 0.020 s, and 0.004 s of it is used up.
    EXPECT_NEAR(time.sleeps[0], 0.016, 1e-9);

    EXPECT_NEAR(pacer.NextFrameDelta(), 0.02, 1e-9);
    time.now += 0.5;  // a stall
    pacer.WaitForNextFrame(50);
    // The stall already exceeds the 0.020 s frame, so no further sleep is added.
    EXPECT_EQ(time.sleeps.size(), 1u);

    EXPECT_NEAR(pacer.NextFrameDelta(), RealTimePacer::kMaxDeltaSeconds, 1e-9);
    pacer.WaitForNextFrame(0);  // no cap
    EXPECT_EQ(time.sleeps.size(), 1u);
}

TEST(FixedStepPacer, EveryFrameIsASixtiethOfASecond) {
    FixedStepPacer pacer;
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(pacer.NextFrameDelta(), 1.0 / 60.0);
        pacer.WaitForNextFrame(60);
    }
}

}  // namespace
}  // namespace engine

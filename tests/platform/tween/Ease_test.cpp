/*
 * Checks the easing curves twice: first as plain functions from a share of time to a share of the
 * way, then through a real tween from 0 to 10. The second part shows that the tween divides
 * elapsed time by duration before it applies the curve.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include "TweenTestBody.h"

namespace {

using engine::Ease;

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KeyPointsOfEveryEase) {
    // OutBack and OutElastic overshoot the target before they settle, so expected values above 1
    // are intended. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.25f, 0.0625f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},      {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},    {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutBack, 0.5f, 1.0876975f},     {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.25f, 0.47265625f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},        {Ease::OutBounce, 0.95f, 0.98453125f},
    };
    for (const EasePoint& point : points) {
        EXPECT_NEAR(engine::ApplyEase(point.ease, point.t), point.expected, 1e-5f)
            << "ease " << static_cast<int>(point.ease) << " at " << point.t;
    }
    // Walks the enum by number, so it relies on values running from 0 without gaps and on
    // OutBounce being the last; an ease added after it would not be reached.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(ease), 0.0f), 0.0f, 1e-6f) << "ease " << ease;
        EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(ease), 1.0f), 1.0f, 1e-6f) << "ease " << ease;
    }
}

struct TimingCase {
    Ease ease;
    float duration;
    float elapsed;
    float expected;  // of a tween from 0 to 10
};

// The ease is applied to the share of the duration played, and OutQuad is what a tween gets when
// nothing else is asked for.
TEST_F(TweenTest, ValueFollowsEaseOverDuration) {
    // For OutBounce, 0.2 s of 0.4 s is a share of 0.5, which eases to 0.765625 and so to 7.65625
    // of 10.
    const TimingCase cases[] = {
        {Ease::Linear, 2.0f, 0.5f, 2.5f},
        {Ease::Linear, 2.0f, 2.0f, 10.0f},
        {Ease::InQuad, 1.0f, 0.5f, 2.5f},
        {Ease::OutQuad, 1.0f, 0.5f, 7.5f},
        {Ease::OutBounce, 0.4f, 0.2f, 7.65625f},
        {Ease::Linear, 1.0f, 5.0f, 10.0f},  // a long frame lands exactly on the end
    };
    for (const TimingCase& c : cases) {
        float value = 0.0f;
        engine::Tweens::FloatTo({}, FloatOf(value), 10.0f, c.duration).WithEase(c.ease);
        Run(c.elapsed);
        EXPECT_NEAR(value, c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " after " << c.elapsed;
        // Some cases stop part-way, and their tween still writes to this pass's value, so it must
        // be gone before the variable is.
        engine::Tweens::KillAll();
    }
    float plain = 0.0f;
    engine::Tweens::FloatTo({}, FloatOf(plain), 10.0f, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(plain, 7.5f, 1e-4f) << "default ease";
}

}  // namespace

/*
 * Tests the easing functions that turn a tween's progress from 0 to 1 into an eased value.
 * GetFunction maps an enum value to a curve, and the tests check the ends, chosen points in
 * between, the joints of the bounce curve and the fallback for unknown values.
 */
#include "framework/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by number, so its values must stay contiguous from 0 to 30.
    for (int type = 0; type <= 30; ++type) {
        const auto ease = Ease::GetFunction(static_cast<Ease::Type>(type));
        // The tolerance leaves room for exponential curves: 2^(10(p-1)) gives 0.03125 at one half,
        // but about 0.00098 instead of 0 at the start.
        EXPECT_NEAR(ease(0.0f), 0.0f, 1e-3f) << type;
        EXPECT_NEAR(ease(1.0f), 1.0f, 1e-3f) << type;
    }
}

TEST(Ease, SampleValues) {
    struct Sample {
        Ease::Type type;
        float p;
        float expected;
    };
    // QuadOutIn starts slowly despite its name: 2 * 0.25 * 0.25 = 0.125. BounceIn mirrors
    // BounceOut, 1 - 0.71875 = 0.28125, and BackIn dips below zero.
    const Sample samples[] = {
        {Ease::Type::QuadIn, 0.5f, 0.25f},          {Ease::Type::QuadOut, 0.5f, 0.75f},
        {Ease::Type::QuadOutIn, 0.25f, 0.125f},     {Ease::Type::QuadOutIn, 0.75f, 0.875f},
        {Ease::Type::CubicOut, 0.5f, 0.875f},       {Ease::Type::QuartOut, 0.5f, 0.9375f},
        {Ease::Type::QuintInOut, 0.25f, 0.015625f}, {Ease::Type::SineInOut, 0.5f, 0.5f},
        {Ease::Type::CircOut, 0.5f, 0.8660254f},    {Ease::Type::ExpoIn, 0.5f, 0.03125f},
        {Ease::Type::BackIn, 0.5f, -0.375f},        {Ease::Type::BounceOut, 0.5f, 0.71875f},
        {Ease::Type::BounceIn, 0.5f, 0.28125f},     {Ease::Type::BounceInOut, 0.25f, 0.140625f},
    };
    for (const auto& s : samples) {
        EXPECT_NEAR(Ease::GetFunction(s.type)(s.p), s.expected, 1e-6f)
            << static_cast<int>(s.type) << " at " << s.p;
    }
}

TEST(Ease, BounceSegmentsMeetAtTheirBreakpoints) {
    for (float breakpoint : {0.36363637f, 0.72727275f, 0.9f}) {
        // nextafter gives the largest float below the breakpoint, so the two calls fall on either
        // side of the joint, where a jump would be visible.
        const float before = Ease::BounceEaseOut(std::nextafter(breakpoint, 0.0f));
        const float after = Ease::BounceEaseOut(breakpoint);
        EXPECT_NEAR(before, after, 1e-4f) << breakpoint;
    }
}

TEST(Ease, UnknownValuesAreLinear) {
    // One past the last known value.
    const auto ease = Ease::GetFunction(static_cast<Ease::Type>(31));
    EXPECT_EQ(ease(0.3f), 0.3f);
    EXPECT_EQ(ease, Ease::GetFunction(Ease::Type::Linear));
}

}  // namespace
}  // namespace corvane

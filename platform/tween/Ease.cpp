/*
 * Computes eased progress from the progress value alone, with the simple power curves worked out
 * inside ApplyEase and the back, elastic and bounce curves in helpers.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float OutBounce(float t) {
    constexpr float kStrength = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) {
        return kStrength * t * t;
    }
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kStrength * t * t + 0.984375f;
}

float OutBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1.0f;
    // With u running from -1 to 0, the bracket is -1 at the start, giving 0, and u * u is 0 at the
    // end, giving 1.
    return 1.0f + u * u * ((kOvershoot + 1.0f) * u + kOvershoot);
}

float OutElastic(float t) {
    // The ends are set by hand because the decaying sine has not quite died out: at t = 1 the
    // formula gives about 1.0005.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    constexpr float kPeriod = 0.3f;
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - kPeriod / 4.0f) * kTwoPi / kPeriod) + 1.0f;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            const float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::OutBack:
            return OutBack(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

}  // namespace engine

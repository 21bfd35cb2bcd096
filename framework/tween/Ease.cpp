/*
 * Turns linear tween progress into eased progress with stateless functions of one float.
 * GetFunction returns a pointer to the curve for a type; TweenCase stores it and calls it each
 * time it needs an eased value. The curves start at 0 and end at 1, give or take rounding, but the
 * Back and Elastic ones leave that range in between. Curves built from two halves switch at p =
 * 0.5, where both halves give 0.5.
 */
#include "framework/tween/Ease.h"

#include <cmath>

namespace corvane {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float HalfPi = Pi / 2.0f;
constexpr float ElasticFactor = 20.420353f;  // 13 * pi / 2

float Linear(float p) {
    return p;
}
float QuadIn(float p) {
    return p * p;
}
float QuadOut(float p) {
    return -(p * (p - 2.0f));
}
// Slow at both ends and fastest in the middle: 0.25 gives 0.125 and 0.75 gives 0.875.
float QuadOutIn(float p) {
    return p < 0.5f ? 2.0f * p * p : -2.0f * p * p + 4.0f * p - 1.0f;
}
float CubicIn(float p) {
    return p * p * p;
}
float CubicOut(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float CubicInOut(float p) {
    if (p < 0.5f) {
        return 4.0f * p * p * p;
    }
    // Maps the second half to -1..0, so the cube rises to 0 at the end: p = 0.75 gives f = -0.5
    // and 0.9375.
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}
float QuartIn(float p) {
    return p * p * p * p;
}
float QuartOut(float p) {
    const float f = p - 1.0f;
    // f is negative or 0, so multiplying by 1 - p instead of f gives minus f to the fourth: p =
    // 0.5 gives 0.9375.
    return f * f * f * (1.0f - p) + 1.0f;
}
float QuartInOut(float p) {
    if (p < 0.5f) {
        return 8.0f * p * p * p * p;
    }
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}
float QuintIn(float p) {
    return p * p * p * p * p;
}
float QuintOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float QuintInOut(float p) {
    if (p < 0.5f) {
        return 16.0f * p * p * p * p * p;
    }
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}
float SineIn(float p) {
    return std::sin((p - 1.0f) * HalfPi) + 1.0f;
}
float SineOut(float p) {
    return std::sin(p * HalfPi);
}
float SineInOut(float p) {
    return 0.5f * (1.0f - std::cos(p * Pi));
}
float CircIn(float p) {
    return 1.0f - std::sqrt(1.0f - p * p);
}
float CircOut(float p) {
    return std::sqrt((2.0f - p) * p);
}
float CircInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    }
    return 0.5f * (std::sqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
}
float ExpoIn(float p) {
    // The power alone would give 2^-10, about 0.001, at p = 0, so the start is returned exactly.
    return p == 0.0f ? p : std::exp2(10.0f * (p - 1.0f));
}
float ExpoOut(float p) {
    return p == 1.0f ? p : 1.0f - std::exp2(-10.0f * p);
}
float ExpoInOut(float p) {
    // Both ends are returned exactly, as the formulas miss them by about 0.0005.
    if (p == 0.0f || p == 1.0f) {
        return p;
    }
    if (p < 0.5f) {
        return 0.5f * std::exp2(20.0f * p - 10.0f);
    }
    return -0.5f * std::exp2(-20.0f * p + 10.0f) + 1.0f;
}
float ElasticIn(float p) {
    // At p = 1 the sine's angle is 13 * pi / 2, where it is 1, so the growing swing ends on the
    // target.
    return std::sin(ElasticFactor * p) * std::exp2(10.0f * (p - 1.0f));
}
float ElasticOut(float p) {
    return std::sin(-ElasticFactor * (p + 1.0f)) * std::exp2(-10.0f * p) + 1.0f;
}
float ElasticInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * std::sin(ElasticFactor * (2.0f * p)) * std::exp2(10.0f * (2.0f * p - 1.0f));
    }
    return 0.5f * (std::sin(-ElasticFactor * (2.0f * p)) * std::exp2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}
// Dips below 0 before rising to 1: f = 0.5 gives 0.125 - 0.5 = -0.375. The three Back curves
// mirror or scale this one, so BackOut gives 1.375 at 0.5.
float BackCurve(float f) {
    return f * f * f - f * std::sin(f * Pi);
}
float BackIn(float p) {
    return BackCurve(p);
}
float BackOut(float p) {
    return 1.0f - BackCurve(1.0f - p);
}
float BackInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * BackCurve(2.0f * p);
    }
    return 0.5f * (1.0f - BackCurve(2.0f - 2.0f * p)) + 0.5f;
}

}  // namespace

Ease::Function Ease::GetFunction(Type ease) {
    switch (ease) {
        case Type::Linear:
            return Linear;
        case Type::QuadIn:
            return QuadIn;
        case Type::QuadOut:
            return QuadOut;
        case Type::QuadOutIn:
            return QuadOutIn;
        case Type::CubicIn:
            return CubicIn;
        case Type::CubicOut:
            return CubicOut;
        case Type::CubicInOut:
            return CubicInOut;
        case Type::QuartIn:
            return QuartIn;
        case Type::QuartOut:
            return QuartOut;
        case Type::QuartInOut:
            return QuartInOut;
        case Type::QuintIn:
            return QuintIn;
        case Type::QuintOut:
            return QuintOut;
        case Type::QuintInOut:
            return QuintInOut;
        case Type::SineIn:
            return SineIn;
        case Type::SineOut:
            return SineOut;
        case Type::SineInOut:
            return SineInOut;
        case Type::CircIn:
            return CircIn;
        case Type::CircOut:
            return CircOut;
        case Type::CircInOut:
            return CircInOut;
        case Type::ExpoIn:
            return ExpoIn;
        case Type::ExpoOut:
            return ExpoOut;
        case Type::ExpoInOut:
            return ExpoInOut;
        case Type::ElasticIn:
            return ElasticIn;
        case Type::ElasticOut:
            return ElasticOut;
        case Type::ElastinInOut:
            return ElasticInOut;
        case Type::BackIn:
            return BackIn;
        case Type::BackOut:
            return BackOut;
        case Type::BackInOut:
            return BackInOut;
        case Type::BounceIn:
            return BounceEaseIn;
        case Type::BounceOut:
            return BounceEaseOut;
        case Type::BounceInOut:
            return BounceEaseInOut;
    }
    // Reached only by a value outside the listed types; the caller still gets a callable function.
    return Linear;
}

float Ease::BounceEaseIn(float p) {
    // The out curve turned around in both time and value: 0.5 gives 1 - 0.71875 = 0.28125.
    return 1.0f - BounceEaseOut(1.0f - p);
}

// Four parabolas that meet at 1, each a smaller bounce. The first reaches 1 at p = 4/11; the next
// ones dip to about 0.7, 0.91 and 0.973 before returning. Changing one coefficient or limit breaks
// the joins.
float Ease::BounceEaseOut(float p) {
    if (p < 0.36363637f) {
        return p * 121.0f * p * 0.0625f;
    }
    if (p < 0.72727275f) {
        return 9.075f * p * p - 9.9f * p + 3.4f;
    }
    if (p < 0.9f) {
        return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    }
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

float Ease::BounceEaseInOut(float p) {
    // Each half is squeezed to half the time and height: 0.25 gives 0.5 * 0.28125 = 0.140625.
    if (p < 0.5f) {
        return 0.5f * BounceEaseIn(p * 2.0f);
    }
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

}  // namespace corvane

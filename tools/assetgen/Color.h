/*
 * Defines the floating-point colour shared by paints and canvases, with helpers that return
 * changed copies and leave their input alone.
 */
#pragma once

#include <cstdint>

#include "tools/assetgen/Geometry.h"

namespace assetgen {

// Straight (not premultiplied) colour, components 0..1.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Rgba Faded(float factor) const { return {r, g, b, a * factor}; }
};

// Red is in the highest of the three bytes: 0xff8000 gives r 1, g about 0.5 and b 0.
constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kBlack{0, 0, 0, 1};
constexpr Rgba kClear{0, 0, 0, 0};

inline Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
// White takes on c's alpha first, so the mix changes the colour but not the opacity.
inline Rgba Lighter(const Rgba& c, float t) {
    return Mix(c, kWhite.WithAlpha(c.a), t);
}
inline Rgba Darker(const Rgba& c, float t) {
    return Mix(c, kBlack.WithAlpha(c.a), t);
}

}  // namespace assetgen

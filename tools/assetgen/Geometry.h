/*
 * Small inline vector, angle and box helpers for the drawing code. Everything works on plain
 * values and returns new ones, so there is no shared state. Because y grows downwards, positive
 * angles turn clockwise on screen: 0 points right and 90 degrees points down.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace assetgen {

// Sprite space: pixels, origin at the top-left corner, y growing downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies clockwise from a on screen, zero when they are parallel: (1, 0) and (0, 1)
// give 1.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
// A zero vector has no direction and comes back as zero, which avoids dividing by its length.
inline Vec2 Normalized(Vec2 a) {
    float length = Length(a);
    return length > 0 ? a / length : Vec2{};
}
inline Vec2 Rotate(Vec2 a, float radians) {
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
inline Vec2 FromAngle(float radians, float radius = 1) {
    return {std::cos(radians) * radius, std::sin(radians) * radius};
}

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// t is not clamped, so values outside 0 to 1 extrapolate: Mix(10, 20, 1.5) is 25.
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float SmoothStep(float edge0, float edge1, float v) {
    float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}
inline float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Axis-aligned box; the bounds of a shape, used to skip pixels a shape cannot touch.
struct Box {
    // The default box is unbounded, so intersecting with it changes nothing. Its centre is not a
    // number, because the two infinities cancel out.
    float x0 = -std::numeric_limits<float>::infinity();
    float y0 = -std::numeric_limits<float>::infinity();
    float x1 = std::numeric_limits<float>::infinity();
    float y1 = std::numeric_limits<float>::infinity();

    static Box Around(Vec2 centre, Vec2 halfSize) {
        return {centre.x - halfSize.x, centre.y - halfSize.y, centre.x + halfSize.x, centre.y + halfSize.y};
    }
    // A negative amount shrinks the box; more than half its size turns the edges around.
    Box Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Box Moved(Vec2 by) const { return {x0 + by.x, y0 + by.y, x1 + by.x, y1 + by.y}; }
    Box United(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    // Boxes that do not meet give x1 below x0 or y1 below y0, so a negative width or height marks
    // an empty result.
    Box Intersected(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    Vec2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

}  // namespace assetgen

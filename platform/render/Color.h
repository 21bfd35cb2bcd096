/*
 * A colour value with its arithmetic, byte conversion and JSON hooks. Channels are plain floats
 * that nothing here clamps except ToByte, so products and blends may leave 0..1 until they are
 * turned into bytes.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace engine {

// Straight (not premultiplied) RGBA colour, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Tints channel by channel, alpha included, so multiplying by White changes nothing.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

// A t outside 0..1 extrapolates past the end colours.
constexpr Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5,
// cut to 255.
constexpr std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// JSON form: [r, g, b, a] or {"r":..,"g":..,"b":..,"a":..}; a missing alpha is 1.
void to_json(nlohmann::json& json, const Color& color);
void from_json(const nlohmann::json& json, Color& color);
void to_json(nlohmann::ordered_json& json, const Color& color);
void from_json(const nlohmann::ordered_json& json, Color& color);

}  // namespace engine

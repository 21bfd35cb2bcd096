#pragma once

#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// How a canvas's reference layout (432 x 768, a portrait phone) is fitted to the window.
// - Fit: one reference unit gets the largest pixel size at which the whole reference rectangle
//   still fits the window. On a phone taller than 9:16 this matches the width and gives the
//   canvas extra height; on a tablet it matches the height and gives extra width. Nothing laid
//   out inside the reference rectangle is ever cut off, which is what a portrait puzzle wants.
// - MatchWidth / MatchHeight: always scale by that axis (the other may be cut or padded).
enum class CanvasScaleMode : std::uint8_t { Fit, MatchWidth, MatchHeight };

std::optional<CanvasScaleMode> CanvasScaleModeFromName(std::string_view name);
std::string_view CanvasScaleModeName(CanvasScaleMode mode);

inline constexpr glm::vec2 kReferenceLayoutSize{432.0f, 768.0f};

struct CanvasScale {
    float pixelsPerUnit = 1.0f;
    // The canvas's own size in layout units: the window divided by pixelsPerUnit.
    glm::vec2 canvasSize{0.0f, 0.0f};
};

CanvasScale ComputeCanvasScale(glm::vec2 windowPixels, glm::vec2 referenceSize, CanvasScaleMode mode);

// Converts between a canvas's layout space (y up, origin lower left) and window pixels (y down,
// origin upper left).
struct CanvasToScreen {
    float pixelsPerUnit = 1.0f;
    float windowHeight = 0.0f;

    glm::vec2 ToScreen(glm::vec2 layoutPoint) const;
    glm::vec2 ToLayout(glm::vec2 screenPoint) const;
    // Screen rectangle `min` is the upper-left corner.
    UiRect ToScreen(const UiRect& layoutRect) const;
};

}  // namespace engine

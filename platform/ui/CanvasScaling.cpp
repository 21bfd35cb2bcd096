/*
 * Turns a window size and a reference layout into a scale and a canvas size, and converts points
 * and rectangles between layout units and window pixels. The conversions flip y about the window
 * height, and ToLayout divides by pixelsPerUnit, so that must not be 0.
 */
#include "platform/ui/CanvasScaling.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

std::optional<CanvasScaleMode> CanvasScaleModeFromName(std::string_view name) {
    if (name == "fit") {
        return CanvasScaleMode::Fit;
    }
    if (name == "matchWidth") {
        return CanvasScaleMode::MatchWidth;
    }
    if (name == "matchHeight") {
        return CanvasScaleMode::MatchHeight;
    }
    return std::nullopt;
}

std::string_view CanvasScaleModeName(CanvasScaleMode mode) {
    switch (mode) {
        case CanvasScaleMode::MatchWidth:
            return "matchWidth";
        case CanvasScaleMode::MatchHeight:
            return "matchHeight";
        case CanvasScaleMode::Fit:
            break;
    }
    return "fit";
}

CanvasScale ComputeCanvasScale(glm::vec2 windowPixels, glm::vec2 referenceSize, CanvasScaleMode mode) {
    // A zero size on either side would lead to a division by zero here or in the last line, so the
    // scale stays 1 and negative window sizes become 0.
    if (windowPixels.x <= 0.0f || windowPixels.y <= 0.0f || referenceSize.x <= 0.0f ||
        referenceSize.y <= 0.0f) {
        return CanvasScale{1.0f, glm::max(windowPixels, glm::vec2(0.0f))};
    }
    const float byWidth = windowPixels.x / referenceSize.x;
    const float byHeight = windowPixels.y / referenceSize.y;
    // A window of 1080 x 2400 with a 432 x 768 reference gives 2.5 by width and 3.125 by height;
    // Fit takes 2.5, and the canvas becomes 432 x 960 units.
    float pixelsPerUnit = std::min(byWidth, byHeight);
    if (mode == CanvasScaleMode::MatchWidth) {
        pixelsPerUnit = byWidth;
    } else if (mode == CanvasScaleMode::MatchHeight) {
        pixelsPerUnit = byHeight;
    }
    return CanvasScale{pixelsPerUnit, windowPixels / pixelsPerUnit};
}

glm::vec2 CanvasToScreen::ToScreen(glm::vec2 layoutPoint) const {
    return {layoutPoint.x * pixelsPerUnit, windowHeight - layoutPoint.y * pixelsPerUnit};
}

glm::vec2 CanvasToScreen::ToLayout(glm::vec2 screenPoint) const {
    return {screenPoint.x / pixelsPerUnit, (windowHeight - screenPoint.y) / pixelsPerUnit};
}

UiRect CanvasToScreen::ToScreen(const UiRect& layoutRect) const {
    // Flipping y turns the top edge of the layout rectangle into its smallest screen y, so the
    // corner is built from min.x and Max().y rather than from min.
    const glm::vec2 upperLeft = ToScreen(glm::vec2(layoutRect.min.x, layoutRect.Max().y));
    return UiRect{upperLeft, layoutRect.size * pixelsPerUnit};
}

}  // namespace engine

/*
 * Converts points between world units, screen pixels and window pixels. ScreenToWorld and
 * WorldToScreen undo each other; `orthoSize` and both pixel sizes must not be zero, as they are
 * divided by.
 */
#include "platform/render/OrthoView.h"

namespace engine {

glm::vec3 OrthoView::ScreenToWorld(glm::vec3 screenPoint) const {
    float x = (screenPoint.x / pixelSize.x * 2.0f - 1.0f) * HalfWidth();
    float y = (screenPoint.y / pixelSize.y * 2.0f - 1.0f) * orthoSize;
    return {position.x + x, position.y + y, position.z + screenPoint.z};
}

glm::vec3 OrthoView::WorldToScreen(glm::vec3 worldPoint) const {
    float x = ((worldPoint.x - position.x) / HalfWidth() + 1.0f) * 0.5f * pixelSize.x;
    float y = ((worldPoint.y - position.y) / orthoSize + 1.0f) * 0.5f * pixelSize.y;
    return {x, y, worldPoint.z - position.z};
}

// Y is subtracted because window pixels run down. With a height of 600 and `orthoSize` 5, one unit
// above the centre lands at y 240.
glm::vec2 OrthoView::WorldToWindow(glm::vec2 worldPoint) const {
    float scale = PixelsPerUnit();
    return {(worldPoint.x - position.x) * scale + pixelSize.x * 0.5f,
            pixelSize.y * 0.5f - (worldPoint.y - position.y) * scale};
}

Ray OrthoView::ScreenPointToRay(glm::vec2 screenPoint) const {
    return Ray{ScreenToWorld({screenPoint.x, screenPoint.y, nearClip}), {0.0f, 0.0f, 1.0f}};
}

}  // namespace engine

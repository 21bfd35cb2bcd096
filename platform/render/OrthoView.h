#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A ray in world space; `direction` has unit length.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// The projection of an orthographic camera that looks along +z with no rotation: the board's
// camera. The view is `orthoSize` world units from its centre to the top edge; its width follows
// the aspect of the target's pixel size.
//
// Two pixel conventions meet here. Screen points have their origin at the bottom-left corner and
// y up, as the board layout and pointer events measure them; window pixels (what SDL draws to)
// have their origin at the top-left corner and y down.
struct OrthoView {
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    float orthoSize = 5.0f;
    glm::vec2 pixelSize{1.0f, 1.0f};
    float nearClip = 0.3f;

    float Aspect() const { return pixelSize.x / pixelSize.y; }
    float HalfWidth() const { return orthoSize * Aspect(); }
    float PixelsPerUnit() const { return pixelSize.y / (2.0f * orthoSize); }

    // Screen point (x, y in pixels, z = distance in front of the camera) to world point.
    glm::vec3 ScreenToWorld(glm::vec3 screenPoint) const;
    // World point to screen point; z is the distance in front of the camera.
    glm::vec3 WorldToScreen(glm::vec3 worldPoint) const;
    // World point to window pixel, for drawing.
    glm::vec2 WorldToWindow(glm::vec2 worldPoint) const;

    // The ray from the near plane through a screen point, along the view direction.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;

    static glm::vec2 WindowToScreen(glm::vec2 windowPixel, float pixelHeight) {
        return {windowPixel.x, pixelHeight - windowPixel.y};
    }
};

}  // namespace engine

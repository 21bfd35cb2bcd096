#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace engine {

// A polygon corner with the texture coordinate that goes with it, so clipping keeps textures in
// place.
struct ClipPoint {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
};

using ClipPolygon = std::vector<ClipPoint>;

// The half-plane of points p with dot(normal, p) <= offset.
struct HalfPlane {
    glm::vec2 normal{0.0f, 1.0f};
    float offset = 0.0f;

    static HalfPlane Below(float y) { return {{0.0f, 1.0f}, y}; }
    static HalfPlane Above(float y) { return {{0.0f, -1.0f}, -y}; }
};

// One Sutherland–Hodgman step: the part of `polygon` inside the half-plane, written to `out`
// (cleared first). The polygon may be convex or not; the result keeps its winding.
void ClipToHalfPlane(std::span<const ClipPoint> polygon, HalfPlane plane, ClipPolygon& out);

// Clips `polygon` in place against a convex polygon given by its corners (either winding).
// `scratch` is reused working storage, so steady-state clipping does not allocate.
void ClipToConvex(ClipPolygon& polygon, std::span<const glm::vec2> convexClip, ClipPolygon& scratch);

// Twice the signed area (positive for counter-clockwise corners).
float TwiceSignedArea(std::span<const ClipPoint> polygon);
float TwiceSignedArea(std::span<const glm::vec2> polygon);

}  // namespace engine

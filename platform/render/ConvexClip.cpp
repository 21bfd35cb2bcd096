/*
 * Cuts textured polygons down to a half-plane or a convex shape. ClipToConvex runs ClipToHalfPlane
 * once for each edge of the clip shape, feeding each result into the next step by swapping two
 * buffers.
 */
#include "platform/render/ConvexClip.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

ClipPoint Interpolate(const ClipPoint& from, const ClipPoint& to, float t) {
    return {from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t};
}

}  // namespace

void ClipToHalfPlane(std::span<const ClipPoint> polygon, HalfPlane plane, ClipPolygon& out) {
    out.clear();
    if (polygon.empty()) {
        return;
    }
    // Starting from the last corner covers the closing edge as well.
    const ClipPoint* previous = &polygon.back();
    float previousDistance = glm::dot(plane.normal, previous->position) - plane.offset;
    for (const ClipPoint& current : polygon) {
        float distance = glm::dot(plane.normal, current.position) - plane.offset;
        bool currentInside = distance <= 0.0f;
        bool previousInside = previousDistance <= 0.0f;
        if (currentInside != previousInside) {
            // The distances lie on different sides of the line, so the divisor is not zero. From
            // -1 to 3, t is -1 / -4 = 0.25, a quarter of the way along.
            float t = previousDistance / (previousDistance - distance);
            out.push_back(Interpolate(*previous, current, t));
        }
        if (currentInside) {
            out.push_back(current);
        }
        previous = &current;
        previousDistance = distance;
    }
}

void ClipToConvex(ClipPolygon& polygon, std::span<const glm::vec2> convexClip, ClipPolygon& scratch) {
    if (convexClip.size() < 3) {
        polygon.clear();
        return;
    }
    // Outward normals depend on the clip polygon's winding.
    float winding = TwiceSignedArea(convexClip) >= 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < convexClip.size() && !polygon.empty(); ++i) {
        glm::vec2 a = convexClip[i];
        glm::vec2 b = convexClip[(i + 1) % convexClip.size()];
        glm::vec2 edge = b - a;
        // For a counter-clockwise shape the edge (1, 0) gives (0, -1), away from the interior. It
        // needs no normalising, since only signs and ratios of distances are used.
        glm::vec2 outward = glm::vec2(edge.y, -edge.x) * winding;
        ClipToHalfPlane(polygon, HalfPlane{outward, glm::dot(outward, a)}, scratch);
        // The step clears its output before reading its input, so the two must be separate
        // buffers.
        polygon.swap(scratch);
    }
}

float TwiceSignedArea(std::span<const ClipPoint> polygon) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i].position;
        glm::vec2 b = polygon[(i + 1) % polygon.size()].position;
        // The unit square, counter-clockwise from the origin, sums to 0 + 1 + 1 + 0 = 2.
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

float TwiceSignedArea(std::span<const glm::vec2> polygon) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i];
        glm::vec2 b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

}  // namespace engine

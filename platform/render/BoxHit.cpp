#include "platform/render/BoxHit.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A box flattened to zero thickness (a 2D object scaled by zero on z, or a collider authored
// with size.z = 0) still has to be hit when the ray crosses its plane.
constexpr float kMinimumThickness = 1e-4f;

}  // namespace

std::optional<float> IntersectBox(const Ray& ray, const glm::mat4& localToWorld, const LocalBox& box) {
    // Work in the box's local space so rotation and scale reduce to a slab test. The box's axes
    // are the matrix columns; a degenerate axis is given a tiny length so the inverse exists.
    glm::mat4 basis = localToWorld;
    for (int axis = 0; axis < 3; ++axis) {
        if (glm::length(glm::vec3(basis[axis])) < kMinimumThickness) {
            glm::vec3 fallback{0.0f};
            fallback[axis] = kMinimumThickness;
            basis[axis] = glm::vec4(fallback, 0.0f);
        }
    }
    glm::mat4 worldToLocal = glm::inverse(basis);
    glm::vec3 origin = glm::vec3(worldToLocal * glm::vec4(ray.origin, 1.0f));
    glm::vec3 direction = glm::vec3(worldToLocal * glm::vec4(ray.direction, 0.0f));

    glm::vec3 half = glm::abs(box.size) * 0.5f;
    glm::vec3 low = box.center - half;
    glm::vec3 high = box.center + half;

    // Local distances are proportional to world distances along the ray because the map is
    // affine, so entering parameter t is the same in both spaces.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return enter;
}

}  // namespace engine

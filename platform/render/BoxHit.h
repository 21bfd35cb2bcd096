#pragma once

#include "platform/render/OrthoView.h"

#include <glm/mat4x4.hpp>

#include <optional>

namespace engine {

// A box collider's shape: an axis-aligned box in the local space of its object.
struct LocalBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

// Distance along the ray to where it enters the box placed by `localToWorld` (any rotation and
// scale, including negative or zero scale on one axis), or nothing when it misses. A ray starting
// inside the box hits at distance 0.
std::optional<float> IntersectBox(const Ray& ray, const glm::mat4& localToWorld, const LocalBox& box);

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace engine {

// How a tween reads and writes the value it animates. Reads happen when the tween begins (its
// start value) and, for single-axis and blended tweens, on every step.
struct FloatAccess {
    std::function<float()> get;
    std::function<void(float)> set;
};

struct Vec2Access {
    std::function<glm::vec2()> get;
    std::function<void(const glm::vec2&)> set;
};

struct Vec3Access {
    std::function<glm::vec3()> get;
    std::function<void(const glm::vec3&)> set;
};

}  // namespace engine

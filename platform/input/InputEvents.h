#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

// Which finger (or the mouse) a pointer event belongs to; a press and its up share one id.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

// A pointer at a position in window pixels, origin top left, y downwards.
struct PointerEvent {
    PointerId pointer = kMousePointer;
    glm::vec2 position{0.0f, 0.0f};
};

}  // namespace engine

#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: `min` is its lower-left corner, `size` its extent. Layout space has y
// pointing up (like the board's world space); screen space has y pointing down (like SDL).
struct UiRect {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 size{0.0f, 0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    // Half-open on the far edges so that two rectangles sharing an edge never both claim a point.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool Empty() const { return size.x <= 0.0f || size.y <= 0.0f; }
    // The edges moved to the nearest whole pixel. Rectangles that share an edge still share it
    // afterwards, so pieces drawn side by side in whole pixels leave no pixel between them.
    UiRect SnappedToPixels() const {
        const glm::vec2 low = glm::round(min);
        return UiRect{low, glm::round(Max()) - low};
    }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine

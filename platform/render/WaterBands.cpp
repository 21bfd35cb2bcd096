/*
 * Moves a convex outline into world space and cuts it into level strips, clipping each layer
 * twice: below its own top, then above the top reached so far. Layer and Glass return views of
 * member buffers that Build rewrites, so use them before the next Build.
 */
#include "platform/render/WaterBands.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNegligibleArea = 1e-8f;

}  // namespace

void WaterBands::Build(std::span<const ClipPoint> interior, const glm::mat4& localToWorld, float centreWorldY,
                       const std::array<float, kLayerCount>& tops) {
    glass_.clear();
    for (const ClipPoint& corner : interior) {
        glm::vec4 world = localToWorld * glm::vec4(corner.position, 0.0f, 1.0f);
        glass_.push_back({{world.x, world.y}, corner.uv});
    }
    float bottom = -std::numeric_limits<float>::infinity();
    for (int k = 0; k < kLayerCount; ++k) {
        ClipPolygon& layer = layers_[k];
        float top = centreWorldY + tops[k];
        // `bottom` stays put when a layer is skipped: with tops 1, 0.5 and 2 the second layer is
        // empty and the third runs from 1 to 2. Written as a negation, the test also skips a NaN
        // top.
        if (!(top > bottom)) {
            layer.clear();
            continue;
        }
        ClipToHalfPlane(glass_, HalfPlane::Below(top), scratch_);
        ClipToHalfPlane(scratch_, HalfPlane::Above(bottom), layer);
        // A layer that only touches the glass (an empty bottle's floor) is not drawn.
        if (std::abs(TwiceSignedArea(layer)) < kNegligibleArea) {
            layer.clear();
        }
        bottom = top;
    }
}

}  // namespace engine

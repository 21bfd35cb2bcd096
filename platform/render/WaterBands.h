#pragma once

#include "platform/render/ConvexClip.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <span>

namespace engine {

// The water of a bottle as up to four layers stacked from the bottom. Each layer is the strip of
// the glass interior between the previous layer's top and its own top, both world-horizontal
// lines, so the water stays level however far the bottle tilts.
class WaterBands {
public:
    static constexpr int kLayerCount = 4;

    // `interior`: the convex glass interior in the bottle's local units, with texture coordinates.
    // `tops`: the top of each layer in world y relative to `centreWorldY` (the bottle's world y).
    // The bottom layer starts at the bottom of the glass; a layer whose top is not above the one
    // below it is empty.
    void Build(std::span<const ClipPoint> interior, const glm::mat4& localToWorld, float centreWorldY,
               const std::array<float, kLayerCount>& tops);

    // Corners of layer k in world units (empty when the layer is empty), convex, same winding as
    // the interior.
    std::span<const ClipPoint> Layer(int k) const { return layers_[k]; }
    // The glass interior in world units.
    std::span<const ClipPoint> Glass() const { return glass_; }

private:
    ClipPolygon glass_;
    std::array<ClipPolygon, kLayerCount> layers_;
    ClipPolygon scratch_;
};

}  // namespace engine

/*
 * Builds the functions that colour a shape pixel by pixel. Each gradient paint reduces the point
 * or the signed distance to one number and looks it up in a Gradient, which it owns, so a paint
 * may outlive its arguments.
 */
#include "tools/assetgen/Paint.h"

namespace assetgen {

// Needs at least one stop, in ascending order. Values beyond the ends take the end colours, and
// two stops at the same position make a hard edge.
Rgba Gradient::At(float t) const {
    if (t <= stops_.front().at) {
        return stops_.front().color;
    }
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].at) {
            const ColorStop& a = stops_[i - 1];
            const ColorStop& b = stops_[i];
            float span = b.at - a.at;
            return Mix(a.color, b.color, span > 0 ? (t - a.at) / span : 1.0f);
        }
    }
    return stops_.back().color;
}

Paint Solid(Rgba color) {
    return [color](Vec2, float) { return color; };
}

Paint Linear(Vec2 from, Vec2 to, Gradient gradient) {
    Vec2 axis = to - from;
    // The floor avoids a division by zero when both points coincide.
    float lengthSquared = std::max(Dot(axis, axis), 1e-6f);
    return [from, axis, lengthSquared, gradient = std::move(gradient)](Vec2 p, float) {
        return gradient.At(Dot(p - from, axis) / lengthSquared);
    };
}

Paint Radial(Vec2 centre, float radius, Gradient gradient) {
    return [centre, radius, gradient = std::move(gradient)](Vec2 p, float) {
        return gradient.At(Length(p - centre) / radius);
    };
}

Paint ByDepth(float depth, Gradient gradient) {
    return [depth, gradient = std::move(gradient)](Vec2, float distance) {
        // Distances are negative inside, hence the sign: 5 pixels in with a depth of 10 gives 0.5.
        return gradient.At(-distance / depth);
    };
}

}  // namespace assetgen

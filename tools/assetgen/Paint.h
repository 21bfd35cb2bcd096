#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "tools/assetgen/Color.h"

namespace assetgen {

// The colour of a shape at a pixel; `distance` is the shape's signed distance there, so a paint
// can shade towards the edge (bevels, rims, inner glows).
using Paint = std::function<Rgba(Vec2 point, float distance)>;

struct ColorStop {
    float at;
    Rgba color;
};

class Gradient {
public:
    Gradient(std::initializer_list<ColorStop> stops) : stops_(stops) {}
    Gradient(Rgba from, Rgba to) : stops_{{0, from}, {1, to}} {}
    Rgba At(float t) const;

private:
    std::vector<ColorStop> stops_;
};

Paint Solid(Rgba color);
Paint Linear(Vec2 from, Vec2 to, Gradient gradient);
Paint Radial(Vec2 centre, float radius, Gradient gradient);
// Colour picked by how deep inside the shape the pixel is: 0 at the edge, 1 at `depth` pixels in.
Paint ByDepth(float depth, Gradient gradient);

}  // namespace assetgen

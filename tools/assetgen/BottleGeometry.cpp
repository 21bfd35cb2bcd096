/*
 * Turns the fixed bottle measurements into a drawable shape, a convex polygon and the JSON block
 * that describes the glass. All three read the same constants, so a changed edge reaches each of
 * them. Describe takes the points from InteriorPolygon and rounds them; coordinates are pixels
 * with y growing downwards.
 */
#include "tools/assetgen/BottleGeometry.h"

namespace assetgen {
namespace {

// Two decimals, rounded in double so the manifest holds short numbers.
double Tidy(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

nlohmann::ordered_json Point(Vec2 p) {
    return nlohmann::ordered_json::array({Tidy(p.x), Tidy(p.y)});
}

}  // namespace

Shape BottleGeometry::Interior() {
    return RoundedBox({kInteriorLeft, kInteriorTop, kInteriorRight, kInteriorBottom}, 0, kBottomRadius);
}

std::vector<Vec2> BottleGeometry::InteriorPolygon() {
    constexpr int kArcSteps = 12;
    float arcCentreY = kInteriorBottom - kBottomRadius;
    std::vector<Vec2> points{{kInteriorLeft, kInteriorTop}, {kInteriorLeft, arcCentreY}};
    // Around the bottom from the left side to the right side; the round bottom is split into
    // short chords so a clipper can treat the interior as a convex polygon.
    float centreX = (kInteriorLeft + kInteriorRight) / 2;
    float halfWidth = (kInteriorRight - kInteriorLeft) / 2;
    // Half the width is 34, equal to the radius, so this is 0 and both quarter arcs share one
    // centre at x = 64.
    float straight = halfWidth - kBottomRadius;
    for (int side = 0; side < 2; ++side) {
        float cornerX = side == 0 ? centreX - straight : centreX + straight;
        for (int i = 1; i <= kArcSteps / 2; ++i) {
            // Steps by 15 degrees: side 0 gives 165 down to 90 and side 1 gives 75 down to 0, so
            // the lowest point is not added twice. The point at 180 degrees is already in the list
            // as the foot of the left wall.
            float angle = kPi - static_cast<float>(side * kArcSteps / 2 + i) * (kPi / kArcSteps);
            points.push_back(
                {cornerX + std::cos(angle) * kBottomRadius, arcCentreY + std::sin(angle) * kBottomRadius});
        }
    }
    points.push_back({kInteriorRight, kInteriorTop});
    return points;
}

nlohmann::ordered_json BottleGeometry::Describe() {
    nlohmann::ordered_json polygon = nlohmann::ordered_json::array();
    for (Vec2 p : InteriorPolygon()) {
        polygon.push_back(Point(p));
    }
    // The bottom pivots are corners of the box around the interior, so they lie outside the curve
    // of the round bottom.
    return {
        {"interior",
         {{"left", kInteriorLeft},
          {"right", kInteriorRight},
          {"top", kInteriorTop},
          {"bottom", kInteriorBottom},
          {"bottomRadius", kBottomRadius},
          {"polygon", polygon}}},
        {"neck",
         {{"left", kInteriorLeft}, {"right", kInteriorRight}, {"top", kLipTop}, {"bottom", kLipBottom}}},
        {"lip", {{"left", kLipLeft}, {"right", kLipRight}, {"top", kLipTop}, {"bottom", kLipBottom}}},
        {"pivots",
         {{"topLeft", Point({kInteriorLeft, kInteriorTop})},
          {"topRight", Point({kInteriorRight, kInteriorTop})},
          {"bottomLeft", Point({kInteriorLeft, kInteriorBottom})},
          {"bottomRight", Point({kInteriorRight, kInteriorBottom})}}},
        {"capSeat", Point(CapSeat())},
    };
}

}  // namespace assetgen

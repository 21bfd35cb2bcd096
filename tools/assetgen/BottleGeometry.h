#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Shape.h"

namespace assetgen {

// One glass layout shared by every skin, so the pour pivots of the bottle template and the one
// water mask fit all of them; skins differ in the glass around this column.
struct BottleGeometry {
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 320;
    static constexpr float kPixelsPerUnit = 180;

    // The water column: a tube with a round bottom.
    static constexpr float kInteriorLeft = 30;
    static constexpr float kInteriorRight = 98;
    static constexpr float kInteriorTop = 26;
    static constexpr float kInteriorBottom = 304;
    static constexpr float kBottomRadius = 34;

    // The rolled lip around the opening, where the cap sits.
    static constexpr float kLipLeft = 20;
    static constexpr float kLipRight = 108;
    static constexpr float kLipTop = 26;
    static constexpr float kLipBottom = 42;

    static constexpr float kWall = 5;

    static Shape Interior();
    static std::vector<Vec2> InteriorPolygon();
    static Vec2 CapSeat() { return {(kInteriorLeft + kInteriorRight) / 2, kLipTop}; }
    // What the manifest tells the renderer about a glass sprite.
    static nlohmann::ordered_json Describe();
};

}  // namespace assetgen

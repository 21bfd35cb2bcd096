/*
 * Checks how WaterBands cuts the glass interior into level layers of water, whatever the bottle's
 * tilt. A test places the bottle with a matrix, turns the layer amounts into surface heights, and
 * hands both to Build together with the world height those are measured from. Layer(k) then gives
 * the polygon between one surface and the next, in world coordinates. The heights are running
 * totals, so a slot that repeats the one before it holds no water.
 */
#include "platform/render/WaterBands.h"
#include "RenderFixture.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A glass interior of 0.8 x 2.8 units around the bottle's centre, counter-clockwise.
const std::vector<ClipPoint> kInterior = {
    {{-0.4f, -1.4f}, {0.0f, 1.0f}},
    {{0.4f, -1.4f}, {1.0f, 1.0f}},
    {{0.4f, 1.4f}, {1.0f, 0.0f}},
    {{-0.4f, 1.4f}, {0.0f, 0.0f}},
};

// The turn applies first, about the bottle's centre, and the move second. Negative degrees turn it
// clockwise, so the mouth leans to the right.
glm::mat4 BottleAt(glm::vec2 position, float degrees) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(position, 0.0f));
    return glm::rotate(m, glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

// The sign depends on which way the corners run, so it is dropped.
float Area(std::span<const ClipPoint> polygon) {
    return std::abs(TwiceSignedArea(polygon)) * 0.5f;
}

// The two points are the right-hand lip and bottom corner of kInterior, the side a bottle pours
// over when turned clockwise.
std::array<float, 4> LayerTops(const glm::mat4& placement, const std::vector<float>& amounts, float capacity,
                               float topSpace) {
    return rendertest::BottleLayerTops(placement, {0.4f, 1.4f}, {0.4f, -1.4f}, amounts, capacity, topSpace);
}

// Expects counter-clockwise corners: an inner point is then to the left of every edge, where the
// cross product is not negative. The small tolerance admits corners lying on the glass itself.
bool InsideConvex(glm::vec2 point, std::span<const ClipPoint> polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i].position;
        glm::vec2 b = polygon[(i + 1) % polygon.size()].position;
        float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        if (cross < -1e-4f) {
            return false;
        }
    }
    return true;
}

TEST(WaterBandsTest, TiltedBottleKeepsLayerEdgesLevelAndInsideTheGlass) {
    // Pouring to the right: turned clockwise by 60 degrees, heights from the right-hand pivots.
    glm::mat4 placement = BottleAt({1.5f, -0.5f}, -60.0f);
    std::array<float, 4> tops = LayerTops(placement, {1, 1, 1, 1}, 4.0f, 0.0f);
    WaterBands bands;
    bands.Build(kInterior, placement, -0.5f, tops);

    // Layer 0 has no layer beneath it, so its lower limit is set out of reach; each later layer
    // starts at the top of the one before.
    float below = -1e9f;
    for (int k = 0; k < 4; ++k) {
        std::span<const ClipPoint> layer = bands.Layer(k);
        ASSERT_GE(layer.size(), 3u) << "layer " << k;
        float top = -0.5f + tops[k];
        int onTop = 0;
        int onBottom = 0;
        for (const ClipPoint& corner : layer) {
            EXPECT_LE(corner.position.y, top + 1e-4f) << "layer " << k;
            EXPECT_GE(corner.position.y, below - 1e-4f) << "layer " << k;
            EXPECT_TRUE(InsideConvex(corner.position, bands.Glass())) << "layer " << k;
            onTop += std::abs(corner.position.y - top) < 1e-4f;
            onBottom += std::abs(corner.position.y - below) < 1e-4f;
        }
        // The surface of each layer is a horizontal edge, and so is its floor above the bottom.
        EXPECT_GE(onTop, 2) << "layer " << k;
        // Layer 0 is left out because its floor is the slanted glass, not a level edge.
        if (k > 0) {
            EXPECT_GE(onBottom, 2) << "layer " << k;
        }
        below = top;
    }
}

TEST(WaterBandsTest, TextureCoordinatesFollowTheGlassWhenClipped) {
    glm::mat4 placement = BottleAt({0.0f, 0.0f}, 30.0f);
    WaterBands bands;
    // With every top at 0, layer 0 is the part below the centre, cut aslant in bottle terms. On
    // the right wall the cut is at local y = -0.4 * tan 30° = -0.231, so v is (1.4 + 0.231) / 2.8
    // = 0.582.
    bands.Build(kInterior, placement, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f});
    glm::mat4 toLocal = glm::inverse(placement);
    for (const ClipPoint& corner : bands.Layer(0)) {
        glm::vec4 local = toLocal * glm::vec4(corner.position, 0.0f, 1.0f);
        EXPECT_NEAR(corner.uv.x, (local.x + 0.4f) / 0.8f, 1e-4f);
        EXPECT_NEAR(corner.uv.y, (1.4f - local.y) / 2.8f, 1e-4f);
    }
}

TEST(WaterBandsTest, UprightLayersShareTheUsableHeightByAmount) {
    glm::mat4 placement = BottleAt({0.0f, 0.0f}, 0.0f);
    // Usable height 2.8 * 0.8 = 2.24 over 4 units: 0.56 per unit, 0.448 area per unit.
    std::array<float, 4> tops = LayerTops(placement, {2.0f, 1.0f, 0.5f}, 4.0f, 0.2f);
    WaterBands bands;
    bands.Build(kInterior, placement, 0.0f, tops);
    EXPECT_NEAR(Area(bands.Layer(0)), 2.0f * 0.448f, 1e-4f);
    EXPECT_NEAR(Area(bands.Layer(1)), 1.0f * 0.448f, 1e-4f);
    EXPECT_NEAR(Area(bands.Layer(2)), 0.5f * 0.448f, 1e-4f);
    EXPECT_TRUE(bands.Layer(3).empty()) << "the slot above the last layer repeats its top";
}

TEST(WaterBandsTest, TiltedLayersFillTheGlassUpToTheSurfaceWithoutOverlap) {
    glm::mat4 placement = BottleAt({0.0f, 1.0f}, -75.0f);
    std::array<float, 4> tops = LayerTops(placement, {1.0f, 0.5f, 1.0f}, 2.5f, 0.0f);
    WaterBands bands;
    bands.Build(kInterior, placement, 1.0f, tops);

    // Everything below the surface, taken in one piece.
    WaterBands whole;
    // Four equal tops put all the water into layer 0. A gap between the separate bands would make
    // their sum smaller than this area, an overlap larger.
    whole.Build(kInterior, placement, 1.0f, {tops[3], tops[3], tops[3], tops[3]});
    float sum = Area(bands.Layer(0)) + Area(bands.Layer(1)) + Area(bands.Layer(2)) + Area(bands.Layer(3));
    EXPECT_NEAR(sum, Area(whole.Layer(0)), 1e-4f);
    // A tilted glass is not equally wide at every height, so only the order of the areas is
    // compared, not the 2 to 1 ratio of the amounts.
    EXPECT_GT(Area(bands.Layer(2)), Area(bands.Layer(1)));
}

TEST(WaterBandsTest, EmptyAndOverfullBottles) {
    glm::mat4 placement = BottleAt({0.0f, 0.0f}, 0.0f);
    WaterBands bands;
    // An empty bottle: every top at the bottom of the glass.
    bands.Build(kInterior, placement, 0.0f, {-1.4f, -1.4f, -1.4f, -1.4f});
    // A layer without height must come out as no polygon at all, not as a flat one.
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(bands.Layer(k).empty());
    }
    // Tops above the glass: the water is cut at the rim, never drawn outside it.
    bands.Build(kInterior, placement, 0.0f, {0.0f, 5.0f, 6.0f, 7.0f});
    // Layer 0 fills -1.4 to 0 and layer 1 is cut at 1.4 instead of 5, 1.12 each. Layer 2 would lie
    // between 5 and 6, wholly above the rim. Building again on the same object replaces the empty
    // layers.
    EXPECT_NEAR(Area(bands.Layer(0)) + Area(bands.Layer(1)), 0.8f * 2.8f, 1e-4f);
    EXPECT_TRUE(bands.Layer(2).empty());
}

}  // namespace
}  // namespace engine

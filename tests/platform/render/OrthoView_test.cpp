/*
 * Checks the arithmetic between screen pixels, window pixels and world units, and the ray test
 * against placed boxes that tapping relies on. Screen points have y up from the bottom left,
 * window points have y down from the top left. Cases are kept in tables whose expected numbers
 * follow from one portrait view, in which 160 pixels make one world unit.
 */
#include "platform/render/OrthoView.h"
#include "platform/render/BoxHit.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

OrthoView PortraitView() {
    OrthoView view;
    view.position = {0.0f, 0.0f, -10.0f};
    view.orthoSize = 6.0f;
    view.pixelSize = {1080.0f, 1920.0f};
    return view;
}

struct ScreenCase {
    glm::vec2 screen;
    glm::vec2 world;
};

TEST(OrthoViewTest, ScreenAndWorldPointsMapBothWays) {
    OrthoView view = PortraitView();
    // Half width = 6 * 1080 / 1920 = 3.375 world units.
    const ScreenCase cases[] = {
        {{540.0f, 960.0f}, {0.0f, 0.0f}},       // centre
        {{0.0f, 0.0f}, {-3.375f, -6.0f}},       // bottom-left corner
        {{1080.0f, 1920.0f}, {3.375f, 6.0f}},   // top-right corner
        {{189.0f, 960.0f}, {-2.19375f, 0.0f}},  // first of four bottles in a row at half height
        {{540.0f, 1440.0f}, {0.0f, 3.0f}},      // three quarters up
    };
    for (const ScreenCase& c : cases) {
        glm::vec3 world = view.ScreenToWorld({c.screen, 0.0f});
        EXPECT_NEAR(world.x, c.world.x, 1e-3f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(world.y, c.world.y, 1e-3f) << c.screen.x << "," << c.screen.y;
        // A screen depth of 0 lies in the camera's own plane, so z is the camera's -10.
        EXPECT_FLOAT_EQ(world.z, -10.0f);
        glm::vec3 back = view.WorldToScreen(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
}

TEST(OrthoViewTest, CameraPositionAndSizeMoveTheView) {
    OrthoView view = PortraitView();
    view.position = {1.0f, -2.0f, -10.0f};
    view.orthoSize = 7.8f;
    // The top centre of the screen lies straight above the camera by the orthographic size: -2 +
    // 7.8 = 5.8.
    glm::vec3 top = view.ScreenToWorld({540.0f, 1920.0f, 0.0f});
    EXPECT_NEAR(top.x, 1.0f, 1e-4f);
    EXPECT_NEAR(top.y, -2.0f + 7.8f, 1e-4f);
}

TEST(OrthoViewTest, WindowPixelsHaveYDownFromTheTopLeft) {
    OrthoView view = PortraitView();
    glm::vec2 topLeft = view.WorldToWindow({-3.375f, 6.0f});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);
    // Three units below the centre are 3 * 160 = 480 pixels further down, and 960 + 480 = 1440.
    glm::vec2 lower = view.WorldToWindow({0.0f, -3.0f});
    EXPECT_NEAR(lower.x, 540.0f, 1e-3f);
    EXPECT_NEAR(lower.y, 1440.0f, 1e-3f);
    // Only y is flipped against the window height: 1920 - 1800 = 120.
    glm::vec2 screen = OrthoView::WindowToScreen({100.0f, 1800.0f}, 1920.0f);
    EXPECT_FLOAT_EQ(screen.y, 120.0f);
}

// Applied to a point, the scale comes first, then the turn, then the move. A box is therefore
// sized along its own axes and turned in place, not around the world origin.
glm::mat4 Placement(glm::vec3 position, float degreesZ, glm::vec3 scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(degreesZ), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::scale(m, scale);
}

struct RayCase {
    const char* what;
    glm::vec2 screen;
    glm::vec3 position;
    float degrees;
    glm::vec3 scale;
    bool hits;
};

TEST(OrthoViewTest, ScreenRaysHitBoxesOnPlacedObjects) {
    OrthoView view = PortraitView();
    // A bottle-sized box: 0.9 x 3.2 units, centred on its object.
    const LocalBox box{{0.0f, 0.0f, 0.0f}, {0.9f, 3.2f, 0.2f}};
    // 160 pixels per unit on this view.
    const RayCase cases[] = {
        {"centre", {540, 960}, {0, 0, 0}, 0, {1, 1, 1}, true},
        {"just inside the right edge", {540 + 71, 960}, {0, 0, 0}, 0, {1, 1, 1}, true},
        {"just outside the right edge", {540 + 73, 960}, {0, 0, 0}, 0, {1, 1, 1}, false},
        {"near the top", {540, 960 + 250}, {0, 0, 0}, 0, {1, 1, 1}, true},
        {"above the top", {540, 960 + 260}, {0, 0, 0}, 0, {1, 1, 1}, false},
        {"turned 90: the top is now to the side", {540 + 250, 960}, {0, 0, 0}, 90, {1, 1, 1}, true},
        {"turned 90: above the centre misses", {540, 960 + 100}, {0, 0, 0}, 90, {1, 1, 1}, false},
        {"scaled twice as wide", {540 + 140, 960}, {0, 0, 0}, 0, {2, 1, 1}, true},
        {"moved off the point", {540, 960}, {2, 0, 0}, 0, {1, 1, 1}, false},
        {"moved onto the point", {540 + 320, 960}, {2, 0, 0}, 0, {1, 1, 1}, true},
        {"flattened on z still hits", {540, 960}, {0, 0, 0}, 0, {1, 1, 0}, true},
        {"mirrored on x", {540 - 71, 960}, {0, 0, 0}, 0, {-1, 1, 1}, true},
    };
    // The box reaches 0.45 * 160 = 72 pixels sideways and 1.6 * 160 = 256 up, so 71 and 250 hit
    // while 73 and 260 miss. Turned by 90 degrees these limits swap, and doubling the width moves
    // the side limit to 144. A z scale of 0 leaves the placement without an inverse, yet the box
    // must still be hit.
    for (const RayCase& c : cases) {
        Ray ray = view.ScreenPointToRay(c.screen);
        auto hit = IntersectBox(ray, Placement(c.position, c.degrees, c.scale), box);
        EXPECT_EQ(hit.has_value(), c.hits) << c.what;
    }
}

TEST(OrthoViewTest, RayDistanceReachesTheNearFaceOfTheBox) {
    OrthoView view = PortraitView();
    Ray ray = view.ScreenPointToRay({540.0f, 960.0f});
    auto near = IntersectBox(ray, Placement({0, 0, -1}, 0, {1, 1, 1}), {{0, 0, 0}, {1, 1, 1}});
    // Its front face is at z = -0.5, one unit further along the ray.
    auto far = IntersectBox(ray, Placement({0, 0, 0}, 0, {1, 1, 1}), {{0, 0, 0}, {1, 1, 1}});
    ASSERT_TRUE(near && far);
    // The ray starts at z = -10 + 0.3; the near box's front face is at z = -1.5.
    EXPECT_NEAR(*near, 8.2f, 1e-4f);
    EXPECT_LT(*near, *far);
    // This box lies behind the ray's start, where a hit must not be reported.
    auto behind = IntersectBox(ray, Placement({0, 0, -20}, 0, {1, 1, 1}), {{0, 0, 0}, {1, 1, 1}});
    EXPECT_FALSE(behind);
}

}  // namespace
}  // namespace engine

/*
 * Checks how convex polygons given in world units become triangles in window pixels, and how they
 * are grouped for drawing. Begin sets the view, AddConvex collects polygons, and Submit passes one
 * draw call per run to the target. A run holds neighbouring polygons with the same image.
 */
#include "platform/render/FrameGeometry.h"
#include "RenderFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The view is 2 units high on 200 pixels, so one unit is 100 pixels and the world origin lies at
// window point (100, 100).
OrthoView HundredPixelsPerUnit() {
    OrthoView view;
    view.position = {0.0f, 0.0f, -10.0f};
    view.orthoSize = 1.0f;
    view.pixelSize = {200.0f, 200.0f};
    return view;
}

TEST(FrameGeometryTest, PolygonsBecomeFansInWindowPixelsAndShareRunsByImage) {
    auto image = rendertest::SolidImage(4, 4, {255, 255, 255, 255}, "a");
    FrameGeometry geometry;
    geometry.Begin(HundredPixelsPerUnit());
    const ClipPoint pentagon[] = {{{0, 0}}, {{0.5f, 0}}, {{0.6f, 0.4f}}, {{0.25f, 0.7f}}, {{-0.1f, 0.4f}}};
    geometry.AddConvex(image.get(), pentagon, Color::White());
    geometry.AddConvex(image.get(), pentagon, Color::White());
    geometry.AddConvex(nullptr, pentagon, Color::White());
    // Five corners make a fan of 5 - 2 = 3 triangles, so three pentagons give 9. The first two
    // share an image and so a run, which is why its call below has 6 * 3 = 18 corners.
    EXPECT_EQ(geometry.TriangleCount(), 9u);
    EXPECT_EQ(geometry.RunCount(), 2u);
    EXPECT_FLOAT_EQ(geometry.Vertices()[1].position.x, 150.0f);
    // Window y points down, so a height of 0.4 units lands at 100 - 40 = 60.
    EXPECT_FLOAT_EQ(geometry.Vertices()[2].position.y, 60.0f);

    rendertest::RecordingTarget target({200, 200});
    geometry.Submit(target);
    ASSERT_EQ(target.calls.size(), 2u);
    EXPECT_EQ(target.calls[0].corners.size(), 18u);
    EXPECT_EQ(target.calls[1].image, "flat");
}

TEST(FrameGeometryTest, RepeatedCornersAndSlivers) {
    FrameGeometry geometry;
    geometry.Begin(HundredPixelsPerUnit());
    // A cut through a corner repeats it, here as the last corner: the quad keeps two triangles.
    const ClipPoint cut[] = {{{0.5f, 0.5f}}, {{0, 0.5f}}, {{0, 0}}, {{0.5f, 0}}, {{0.5f, 0.5f}}};
    geometry.AddConvex(nullptr, cut, Color::White());
    EXPECT_EQ(geometry.TriangleCount(), 2u);
    // Nothing but repeats of two points, and a fully transparent polygon: nothing drawn.
    const ClipPoint sliver[] = {{{0, 0}}, {{0, 0}}, {{0.3f, 0}}, {{0.3f, 0}}};
    geometry.AddConvex(nullptr, sliver, Color::White());
    const ClipPoint triangle[] = {{{0, 0}}, {{1, 0}}, {{0, 1}}};
    geometry.AddConvex(nullptr, triangle, Color::Clear());
    EXPECT_EQ(geometry.TriangleCount(), 2u);
    EXPECT_EQ(geometry.RunCount(), 1u);
}

}  // namespace
}  // namespace engine

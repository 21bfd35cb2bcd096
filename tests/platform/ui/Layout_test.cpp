/*
 * Checks the arithmetic that takes UI from anchors to pixels: placing a rectangle in its parent,
 * scaling about a pivot through nested pages, fitting the reference layout to a window, and
 * converting between layout and screen. Tables of cases hold hand-worked results, and the inverse
 * functions are checked by going there and back. Layout y grows upwards and screen y downwards,
 * which matters when reading the expected numbers.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasScaling.h"
#include "platform/ui/RectLayout.h"

namespace {

using engine::CanvasScaleMode;
using engine::RectAnchoring;
using engine::UiFrameMap;
using engine::UiRect;

// Uses EXPECT, so that all four numbers are reported when a rectangle is wrong. Failures point at
// these lines, so callers with several cases add a SCOPED_TRACE.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_FLOAT_EQ(actual.min.x, expected.min.x);
    EXPECT_FLOAT_EQ(actual.min.y, expected.min.y);
    EXPECT_FLOAT_EQ(actual.size.x, expected.size.x);
    EXPECT_FLOAT_EQ(actual.size.y, expected.size.y);
}

struct PlacementCase {
    const char* name;
    RectAnchoring anchoring;
    UiRect expected;
};

TEST(RectLayout, PlacesByAnchorsPivotPositionAndSize) {
    // A parent not at the origin, so that offsets from the parent's corner show.
    const UiRect parent{{100.0f, 50.0f}, {400.0f, 800.0f}};
    // The anchoring values are the two anchors, the pivot, the offset and the size added to the
    // anchored span. Top-right case: the anchor is the parent's corner (500, 850), the offset
    // gives (490, 830), and the pivot at the top right takes off the whole size, so min is (390,
    // 770). Margins case: 400 - 40 = 360 wide, centred on x = 300, so it starts at 120.
    const PlacementCase cases[] = {
        {"centred point anchor",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}},
         {{250, 420}, {100, 60}}},
        {"pivot at lower left",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 60}},
         {{300, 450}, {100, 60}}},
        {"top-right corner, pivot top-right, offset inwards",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 60}},
         {{390, 770}, {100, 60}}},
        {"bottom-left corner with offset",
         {{0, 0}, {0, 0}, {0, 0}, {16, 24}, {50, 50}},
         {{116, 74}, {50, 50}}},
        {"full stretch", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, parent},
        {"stretch with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -80}}, {{120, 90}, {360, 720}}},
        {"horizontal strip at the top",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}},
         {{100, 740}, {400, 100}}},
        {"stretch with an off-centre pivot moves by anchoredPosition only",
         {{0, 0}, {1, 0}, {0, 0}, {5, 5}, {-10, 30}},
         {{105, 55}, {390, 30}}},
    };
    for (const PlacementCase& each : cases) {
        SCOPED_TRACE(each.name);
        ExpectRect(engine::PlaceInParent(each.anchoring, parent), each.expected);
    }
}

TEST(RectLayout, AnchoredPositionForPivotRoundTrips) {
    const UiRect parent{{0, 0}, {432, 768}};
    RectAnchoring anchoring{{0.2f, 0.1f}, {0.8f, 0.3f}, {0.25f, 0.75f}, {0, 0}, {10, 10}};
    anchoring.anchoredPosition = engine::AnchoredPositionForPivotAt(anchoring, parent, {200, 300});
    const UiRect placed = engine::PlaceInParent(anchoring, parent);
    // Rebuilds the pivot from the placed rectangle, so the two functions are checked against each
    // other and not against a copied formula.
    const glm::vec2 pivotPoint = placed.min + placed.size * anchoring.pivot;
    EXPECT_FLOAT_EQ(pivotPoint.x, 200.0f);
    EXPECT_FLOAT_EQ(pivotPoint.y, 300.0f);
}

TEST(RectLayout, ScaleAboutPivotComposesThroughParents) {
    // A page scaled to 0.5 about its centre (200, 400), holding a child scaled 2x about (100, 100).
    const UiFrameMap page = UiFrameMap{}.ScaledAbout({200, 400}, {0.5f, 0.5f});
    // The child's scale applies first, then the page's. A point p goes to 2p - (100, 100) and then
    // to half of that plus (100, 200), which is p + (50, 150): a pure shift, hence the scale of 1.
    const UiFrameMap child = page.ScaledAbout({100, 100}, {2.0f, 2.0f});
    // The pivot of the page stays put; other points move halfway towards it.
    EXPECT_EQ(page.Apply(glm::vec2(200, 400)), glm::vec2(200, 400));
    EXPECT_EQ(page.Apply(glm::vec2(0, 0)), glm::vec2(100, 200));
    // The child's own pivot lands where the page puts (100, 100); its scale cancels the page's.
    EXPECT_EQ(child.Apply(glm::vec2(100, 100)), page.Apply(glm::vec2(100, 100)));
    EXPECT_EQ(child.scale, glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(child.Invert(child.Apply(glm::vec2(37, -12))), glm::vec2(37, -12));
    // A page collapsed to scale 0 (start of its opening animation) still inverts to something finite.
    const UiFrameMap collapsed = UiFrameMap{}.ScaledAbout({200, 400}, {0.0f, 0.0f});
    // Dividing by the scale would give infinity here; the result is the origin instead.
    EXPECT_EQ(collapsed.Invert(glm::vec2(5, 5)), glm::vec2(0, 0));
}

struct ScaleCase {
    const char* name;
    glm::vec2 window;
    CanvasScaleMode mode;
    float pixelsPerUnit;
    glm::vec2 canvasSize;
};

TEST(CanvasScaling, FitsTheReferenceLayoutToTheWindow) {
    // Fit takes the smaller of the two ratios to the 432 x 768 reference. For 1536 x 2048 these
    // are about 3.56 and 2.67, so 2.67 wins and the canvas is 1536 / 2.67 = 576 wide.
    const ScaleCase cases[] = {
        // Exactly the reference shape: every mode agrees.
        {"1080x1920 fit", {1080, 1920}, CanvasScaleMode::Fit, 2.5f, {432, 768}},
        {"540x960 fit", {540, 960}, CanvasScaleMode::Fit, 1.25f, {432, 768}},
        // A tall phone (9:19.5): the width decides, the canvas gets taller.
        {"1080x2340 fit", {1080, 2340}, CanvasScaleMode::Fit, 2.5f, {432, 936}},
        // A tablet (3:4): the height decides, the canvas gets wider.
        {"1536x2048 fit", {1536, 2048}, CanvasScaleMode::Fit, 2048.0f / 768.0f, {576, 768}},
        // Landscape desktop window.
        {"1920x1080 fit",
         {1920, 1080},
         CanvasScaleMode::Fit,
         1080.0f / 768.0f,
         {1920.0f * 768.0f / 1080.0f, 768}},
        {"1536x2048 match width",
         {1536, 2048},
         CanvasScaleMode::MatchWidth,
         1536.0f / 432.0f,
         {432, 2048.0f * 432.0f / 1536.0f}},
        {"1080x2340 match height",
         {1080, 2340},
         CanvasScaleMode::MatchHeight,
         2340.0f / 768.0f,
         {1080.0f * 768.0f / 2340.0f, 768}},
    };
    for (const ScaleCase& each : cases) {
        SCOPED_TRACE(each.name);
        const engine::CanvasScale scale =
            engine::ComputeCanvasScale(each.window, engine::kReferenceLayoutSize, each.mode);
        EXPECT_FLOAT_EQ(scale.pixelsPerUnit, each.pixelsPerUnit);
        EXPECT_NEAR(scale.canvasSize.x, each.canvasSize.x, 1e-3);
        EXPECT_NEAR(scale.canvasSize.y, each.canvasSize.y, 1e-3);
        // Only Fit promises room for the whole reference layout. Matching one side can cut the
        // other short: the 1536 x 2048 window matched by width is only 576 units high, not 768.
        if (each.mode == CanvasScaleMode::Fit) {
            EXPECT_GE(scale.canvasSize.x + 1e-3f, engine::kReferenceLayoutSize.x);
            EXPECT_GE(scale.canvasSize.y + 1e-3f, engine::kReferenceLayoutSize.y);
        }
    }
}

TEST(CanvasScaling, AZeroSizedWindowDoesNotDivideByZero) {
    const engine::CanvasScale scale =
        engine::ComputeCanvasScale({0, 0}, engine::kReferenceLayoutSize, CanvasScaleMode::Fit);
    // A plain ratio would be 0, and the canvas size then 0 / 0; a scale of 1 keeps both finite.
    EXPECT_EQ(scale.pixelsPerUnit, 1.0f);
    EXPECT_EQ(scale.canvasSize, glm::vec2(0, 0));
}

TEST(CanvasScaling, LayoutAndScreenFlipTheVerticalAxis) {
    const engine::CanvasToScreen toScreen{2.5f, 1920.0f};
    EXPECT_EQ(toScreen.ToScreen(glm::vec2(0, 0)), glm::vec2(0, 1920));
    EXPECT_EQ(toScreen.ToScreen(glm::vec2(432, 768)), glm::vec2(1080, 0));
    EXPECT_EQ(toScreen.ToLayout(glm::vec2(540, 960)), glm::vec2(216, 384));
    // The flip turns the upper edge into the screen rectangle's min: 700 + 20 = 720 units up is
    // 1920 - 1800 = 120 pixels down. Converting min alone would give the lower edge, 170.
    const UiRect onScreen = toScreen.ToScreen(UiRect{{100, 700}, {40, 20}});
    EXPECT_EQ(onScreen.min, glm::vec2(250, 1920 - 720 * 2.5f));
    EXPECT_EQ(onScreen.size, glm::vec2(100, 50));
}

TEST(CanvasScaling, ModesHaveNamesForTemplates) {
    for (CanvasScaleMode mode :
         {CanvasScaleMode::Fit, CanvasScaleMode::MatchWidth, CanvasScaleMode::MatchHeight}) {
        EXPECT_EQ(engine::CanvasScaleModeFromName(engine::CanvasScaleModeName(mode)), mode);
    }
    // An unknown name yields no value, not a default mode.
    EXPECT_FALSE(engine::CanvasScaleModeFromName("expand").has_value());
}

}  // namespace

/*
 * Paints the bottle skins, the caps, the water helper sprites and the shop pictures in code, and
 * registers them in a SpriteSet. The glass painters share one order: body, decoration, clearing of
 * the column, shine, then lip. Each painter returns a finished Canvas, and the Add functions at
 * the end name it and set its scale and pivot. A painter's place in its table becomes the number
 * in the sprite name and also picks the halo in the shop. The shop pictures read finished sprites
 * back by name, so the skins and caps must be added before them.
 */
#include "tools/assetgen/Bottles.h"

#include <array>

#include "tools/assetgen/BottleGeometry.h"
#include "tools/assetgen/Decor.h"
#include "tools/assetgen/Random.h"

namespace assetgen {
namespace {

using G = BottleGeometry;

constexpr float kMidX = (G::kInteriorLeft + G::kInteriorRight) / 2;

// What the shared glass helpers need to know about one skin. Lengths are in canvas pixels,
// measured outward from the interior that all skins have in common, so a skin can change its walls
// without moving the water.
struct GlassLook {
    Rgba tint;
    Rgba edge;         // colour of the silhouette line
    float wall;        // thickness of the glass around the column
    float baseDepth;   // extra glass below the round bottom
    float baseRadius;  // corner radius of the outer bottom
    float haze;        // opacity of the tint inside the column
};

// The top edge starts 4 px above the bottom of the lip, so the lip, drawn later, covers the seam.
// FrostGlass also uses this outline to find out where the wall is.
Shape BodyOutline(const GlassLook& look) {
    Box body{G::kInteriorLeft - look.wall, G::kLipBottom - 4, G::kInteriorRight + look.wall,
             G::kInteriorBottom + look.wall + look.baseDepth};
    return RoundedBox(body, 0, look.baseRadius);
}

Shape LipShape() {
    return RoundedBox({G::kLipLeft, G::kLipTop, G::kLipRight, G::kLipBottom}, 7);
}

// Cylindrical shading across the glass: brighter and thicker-looking at the silhouette.
Paint WallPaint(const GlassLook& look) {
    Rgba light = Lighter(look.tint, 0.55f);
    // Both end points have the same y, so the shading changes only from side to side and is equal
    // at every height.
    return Linear({G::kInteriorLeft - look.wall, 0}, {G::kInteriorRight + look.wall, 0},
                  Gradient{{0.0f, Darker(look.tint, 0.1f).WithAlpha(0.95f)},
                           {0.12f, light.WithAlpha(0.9f)},
                           {0.5f, look.tint.WithAlpha(0.75f)},
                           {0.86f, light.WithAlpha(0.85f)},
                           {1.0f, Darker(look.tint, 0.15f).WithAlpha(0.95f)}});
}

// The soft shadow a bottle casts on the floor under its foot, at full strength: the bottle
// template fades it to what the floor shows. It is a sprite of its own rather than part of the
// glass, so it stays on the floor while the bottle is lifted and carried.
constexpr int kShadowWidth = 112;
constexpr int kShadowHeight = 24;

// The softness of 5 makes the edge 6 px wide, so the shadow ends about 3 px outside the ellipse.
// That leaves roughly 9 px free at the sides and 3 px above and below; a larger ellipse or
// softness would soon be cut off by the canvas.
Canvas FloorShadow() {
    Canvas c(kShadowWidth, kShadowHeight);
    c.Fill(Ellipse({kShadowWidth / 2.0f, kShadowHeight / 2.0f}, {44, 6}), Hex(0x101830), 5);
    return c;
}

// Called after ClearColumn in every skin, so clearing the column cannot cut into the lip.
void DrawLip(Canvas& canvas, const GlassLook& look, const Paint& paint) {
    Shape lip = LipShape();
    canvas.Fill(lip, paint);
    canvas.Fill(lip.Outline(1.4f), look.edge.Faded(0.7f));
    canvas.Fill(Capsule({G::kLipLeft + 8, G::kLipTop + 4}, {G::kLipRight - 8, G::kLipTop + 4}, 1.6f),
                kWhite.WithAlpha(0.75f));
}

// The parts every glass shares: the walls, the inner reflection line and the light streaks.
void DrawGlassBody(Canvas& canvas, const GlassLook& look) {
    Shape outer = BodyOutline(look);
    // The interior is left out of the wall, so the strong wall tint does not lie over the water;
    // only the faint haze from DrawGlassShine does.
    Shape wall = Subtraction(outer, G::Interior());
    canvas.Fill(wall, WallPaint(look));
    canvas.Fill(outer.Outline(1.6f), look.edge.Faded(0.65f));
}

// Must run after ClearColumn: the haze, the inner line and the streaks lie in the column and would
// be erased with it.
void DrawGlassShine(Canvas& canvas, const GlassLook& look) {
    canvas.Fill(G::Interior(), look.tint.WithAlpha(look.haze));
    canvas.Fill(G::Interior().Outline(1.2f), kWhite.WithAlpha(0.45f));
    // The streak's opacity falls to zero at both ends, so the long capsule fades out instead of
    // ending in a visible round cap.
    Paint streakFade = Linear({0, G::kLipBottom + 10}, {0, G::kInteriorBottom - 20},
                              Gradient{{0.0f, kWhite.WithAlpha(0)},
                                       {0.15f, kWhite.WithAlpha(0.5f)},
                                       {0.75f, kWhite.WithAlpha(0.38f)},
                                       {1.0f, kWhite.WithAlpha(0)}});
    canvas.Fill(Capsule({G::kInteriorLeft + 9, G::kLipBottom + 12},
                        {G::kInteriorLeft + 9, G::kInteriorBottom - 26}, 3.5f),
                streakFade, 1.5f);
    canvas.Fill(Capsule({G::kInteriorRight - 7, G::kLipBottom + 24}, {G::kInteriorRight - 7, 190}, 1.3f),
                kWhite.WithAlpha(0.3f), 1);
    // The centre sits kBottomRadius above the interior's bottom and the radius is 7 px shorter, so
    // the reflection follows the round bottom at a distance of 7 px.
    canvas.Fill(Arc({kMidX, G::kInteriorBottom - G::kBottomRadius}, G::kBottomRadius - 7, 3, Radians(105),
                    Radians(150)),
                kWhite.WithAlpha(0.35f), 1);
}

Canvas GlassCanvas() {
    return Canvas(G::kWidth, G::kHeight);
}

// Decorations may overlap the column while drawn; the column is cleared afterwards so the water
// always shows through.
void ClearColumn(Canvas& canvas) {
    // Erase scales by what the shape does not cover: a pixel half inside the interior keeps half
    // of its paint, so the inner edge of the glass stays smooth.
    canvas.Erase(G::Interior());
}

// The plain skin, and the bare sequence the others extend: decorations go between the body and
// ClearColumn if they may touch the column, and after the lip if they must lie on top.
Canvas ClearGlass() {
    // The outer radius is the inner one plus the wall, which keeps the glass equally thick around
    // the bend.
    GlassLook look{Hex(0xe6f6ff), Hex(0x5a7ea8), G::kWall, 0, G::kBottomRadius + G::kWall, 0.1f};
    Canvas c = GlassCanvas();
    DrawGlassBody(c, look);
    ClearColumn(c);
    DrawGlassShine(c, look);
    DrawLip(c, look,
            Linear({0, G::kLipTop}, {0, G::kLipBottom}, Gradient(Hex(0xffffff, 0.95f), Hex(0xc9e6fb, 0.9f))));
    return c;
}

Canvas OceanGlass() {
    GlassLook look{Hex(0x74ccff), Hex(0x1f6fb8), 6, 10, 22, 0.14f};
    Canvas c = GlassCanvas();
    DrawGlassBody(c, look);
    // A heavy glass foot, like a lab cylinder.
    Box foot{G::kInteriorLeft - 14, G::kInteriorBottom + 4, G::kInteriorRight + 14, G::kInteriorBottom + 16};
    // The foot ends level with the body, whose wall of 6 and base depth of 10 also reach 16 px
    // below the interior. At the sides it reaches 14 px out against a wall of 6, so it stands out
    // by 8 px.
    c.Fill(RoundedBox(foot, 6),
           Linear({0, foot.y0}, {0, foot.y1}, Gradient(Hex(0xc8ecff, 0.95f), Hex(0x4aa8e8, 0.95f))));
    c.Fill(RoundedBox(foot, 6).Outline(1.4f), look.edge.Faded(0.6f));
    ClearColumn(c);
    DrawGlassShine(c, look);
    DrawLip(
        c, look,
        Linear({0, G::kLipTop}, {0, G::kLipBottom}, Gradient(Hex(0xdaf3ff, 0.95f), Hex(0x5ab8f0, 0.95f))));
    return c;
}

Canvas GoldGlass() {
    GlassLook look{Hex(0xfff1d2), Hex(0x9a6414), G::kWall, 0, G::kBottomRadius + G::kWall, 0.1f};
    Canvas c = GlassCanvas();
    DrawGlassBody(c, look);
    // A gold cradle holding the round bottom and a gold collar under the lip.
    Shape cradleOuter =
        RoundedBox({G::kInteriorLeft - 12, 236, G::kInteriorRight + 12, G::kInteriorBottom + 12}, 10,
                   G::kBottomRadius + 12);
    // The cut-out starts at 200, above the cradle's top at 236, so the cradle is open upward. What
    // remains is 7 px of gold at each side (12 - 5) and 8 px underneath (12 - 4).
    Shape cradle = Subtraction(
        cradleOuter, RoundedBox({G::kInteriorLeft - 5, 200, G::kInteriorRight + 5, G::kInteriorBottom + 4}, 0,
                                G::kBottomRadius + 4));
    Paint gold = Linear({0, 236}, {0, G::kInteriorBottom + 12}, GoldGradient());
    c.Fill(cradle, gold);
    c.Fill(cradle.Outline(1.2f), Hex(0x8a5a10, 0.8f));
    // The side bands run from 5 to 12 px outside the interior, so 8.5 centres the stones on them;
    // a radius of 3.2 just fits the 7 px width.
    for (float x : {G::kInteriorLeft - 8.5f, G::kInteriorRight + 8.5f}) {
        c.Fill(Circle({x, 250}, 3.2f), Hex(0xff5a7a));
        c.Fill(Circle({x - 1, 249}, 1.1f), kWhite.WithAlpha(0.9f));
    }
    Shape collar =
        RoundedBox({G::kInteriorLeft - 9, G::kLipBottom - 2, G::kInteriorRight + 9, G::kLipBottom + 8}, 4);
    c.Fill(collar, Linear({0, G::kLipBottom - 2}, {0, G::kLipBottom + 8}, GoldGradient()));
    c.Fill(collar.Outline(1.2f), Hex(0x8a5a10, 0.8f));
    ClearColumn(c);
    DrawGlassShine(c, look);
    DrawLip(c, look, Linear({0, G::kLipTop}, {0, G::kLipBottom}, GoldGradient()));
    // Sparkles come last, so neither ClearColumn nor the lip can remove or cover them.
    DrawSparkle(c, {12, 70}, 8, Hex(0xffe27a));
    DrawSparkle(c, {116, 150}, 6, Hex(0xffe27a));
    return c;
}

Canvas EmeraldGlass() {
    GlassLook look{Hex(0x63e6a8), Hex(0x137a4c), 7, 6, 0, 0.14f};
    Canvas c = GlassCanvas();
    // A cut-crystal outline: straight facets around the round column.
    float l = G::kInteriorLeft - 7;
    float r = G::kInteriorRight + 7;
    float b = G::kInteriorBottom + 13;
    // BodyOutline can only give a rounded box, so this skin builds its own outline and fills the
    // wall itself instead of calling DrawGlassBody. The sides turn inward at 250 and end in a flat
    // base 28 px wide.
    Shape outer = Polygon({{l, G::kLipBottom - 4},
                           {r, G::kLipBottom - 4},
                           {r, 250},
                           {r - 12, b - 8},
                           {kMidX + 14, b},
                           {kMidX - 14, b},
                           {l + 12, b - 8},
                           {l, 250}});
    c.Fill(Subtraction(outer, G::Interior()), WallPaint(look));
    c.Fill(outer.Outline(1.6f), look.edge.Faded(0.7f));
    for (float y : {100.0f, 175.0f}) {
        c.Fill(Capsule({l + 1, y}, {l + 6, y - 8}, 0.9f), kWhite.WithAlpha(0.7f));
        c.Fill(Capsule({r - 1, y + 10}, {r - 6, y + 2}, 0.9f), kWhite.WithAlpha(0.55f));
    }
    ClearColumn(c);
    DrawGlassShine(c, look);
    DrawLip(
        c, look,
        Linear({0, G::kLipTop}, {0, G::kLipBottom}, Gradient(Hex(0xd4ffe9, 0.95f), Hex(0x2fbf7c, 0.95f))));
    DrawSparkle(c, {114, 64}, 8, Hex(0xcafff0));
    DrawSparkle(c, {12, 210}, 6, Hex(0xcafff0));
    return c;
}

Canvas CandyGlass() {
    GlassLook look{Hex(0xff9fd0), Hex(0xc23c84), 8, 4, G::kBottomRadius + 12, 0.13f};
    Canvas c = GlassCanvas();
    DrawGlassBody(c, look);
    // Little hearts on the glass.
    for (Vec2 at : {Vec2{G::kInteriorLeft - 4, 120}, Vec2{G::kInteriorRight + 4, 210},
                    Vec2{G::kInteriorLeft - 4, 260}}) {
        // The hearts are centred in the middle of the 8 px wall; any part that reaches into the
        // column is removed by ClearColumn below.
        c.Fill(Heart(at, 11), Hex(0xff3d8b));
        c.Fill(Circle(at + Vec2{-2, -2}, 1.2f), kWhite.WithAlpha(0.9f));
    }
    ClearColumn(c);
    DrawGlassShine(c, look);
    // A candy-striped lip.
    DrawLip(c, look, Solid(Hex(0xffffff, 0.95f)));
    Shape lip = LipShape();
    // Stripes are 7 px wide, repeat every 14 px and lean 10 px to the right on the way up. The
    // count starts below zero because of that lean: stripe -1 lies 14 to 7 px left of the lip at
    // its bottom, but from 4 px left to 3 px inside at the top, and so fills the upper left
    // corner.
    for (int i = -2; i < 8; ++i) {
        float x = G::kLipLeft + static_cast<float>(i) * 14;
        // Clipping to a slightly shrunken lip keeps the stripes off the edge line that DrawLip has
        // already drawn.
        c.Fill(
            Intersection(
                Polygon(
                    {{x, G::kLipBottom}, {x + 7, G::kLipBottom}, {x + 17, G::kLipTop}, {x + 10, G::kLipTop}}),
                lip.Inflated(-1.2f)),
            Hex(0xff4f9e, 0.95f));
    }
    // The stripes have covered the highlight from DrawLip, so a second one is laid over them.
    c.Fill(Capsule({G::kLipLeft + 8, G::kLipTop + 4}, {G::kLipRight - 8, G::kLipTop + 4}, 1.4f),
           kWhite.WithAlpha(0.6f));
    return c;
}

Canvas FrostGlass() {
    GlassLook look{Hex(0xc4f1ff), Hex(0x3a8fc0), 7, 2, G::kBottomRadius + 9, 0.16f};
    Canvas c = GlassCanvas();
    DrawGlassBody(c, look);
    // Frost crystals scattered over the glass.
    Random random(0xF057);
    Shape wall = Subtraction(BodyOutline(look), G::Interior());
    // Tries 70 random points in a box 1 px larger than the wall on the sides and at the bottom,
    // and keeps those that hit glass, so fewer crystals than tries can appear. The seed is a
    // constant, which keeps the pattern the same from run to run.
    for (int i = 0; i < 70; ++i) {
        Vec2 p{random.Range(G::kInteriorLeft - 8, G::kInteriorRight + 8),
               random.Range(G::kLipBottom, G::kInteriorBottom + 10)};
        // Distance is negative inside a shape. Size and opacity are drawn only for points that
        // hit, so a change to the wall also changes the random values that later crystals get.
        if (wall.Distance(p) < 0) {
            c.Fill(Circle(p, random.Range(0.6f, 1.5f)), kWhite.WithAlpha(random.Range(0.5f, 0.95f)));
        }
    }
    ClearColumn(c);
    DrawGlassShine(c, look);
    DrawLip(c, look, Linear({0, G::kLipTop}, {0, G::kLipBottom}, Gradient(Hex(0xffffff), Hex(0xb8e8ff))));
    // Snow on the lip with icicles hanging over the outside.
    Shape snow =
        Union({Circle({G::kLipLeft + 8, G::kLipTop + 1}, 7), Circle({G::kLipLeft + 22, G::kLipTop - 1}, 8),
               Circle({G::kLipRight - 20, G::kLipTop - 1}, 8), Circle({G::kLipRight - 7, G::kLipTop + 1}, 7),
               RoundedBox({G::kLipLeft, G::kLipTop - 2, G::kLipRight, G::kLipTop + 6}, 4)});
    c.Fill(snow, Linear({0, G::kLipTop - 9}, {0, G::kLipTop + 7}, Gradient(Hex(0xffffff), Hex(0xe2f4ff))));
    c.Fill(snow.Outline(1.2f), Hex(0x8cc4e6, 0.6f));
    for (Vec2 tip : {Vec2{G::kLipLeft + 4, 62}, Vec2{G::kLipLeft + 10, 54}, Vec2{G::kLipRight - 5, 66},
                     Vec2{G::kLipRight - 11, 55}}) {
        // The base starts 2 px above the lower edge of the lip, so no gap shows where the icicle
        // hangs. Each gradient ends at its own tip, so short and long icicles run through the same
        // colours.
        Shape icicle = Polygon({{tip.x - 4, G::kLipBottom - 2}, {tip.x + 4, G::kLipBottom - 2}, tip});
        c.Fill(icicle,
               Linear({0, G::kLipBottom}, {0, tip.y}, Gradient(Hex(0xffffff, 0.95f), Hex(0x9fdcff, 0.8f))));
    }
    DrawSparkle(c, {10, 110}, 7, Hex(0xe8fbff));
    DrawSparkle(c, {118, 232}, 8, Hex(0xe8fbff));
    return c;
}

// Uses the same interior that ClearColumn cuts from each skin, so one mask fits all of them.
Canvas WaterMask() {
    Canvas c = GlassCanvas();
    c.Fill(G::Interior(), kWhite);
    return c;
}

// A soft white surface, two wave lengths wide so it scrolls seamlessly; tinted by the top colour.
Canvas Wave() {
    constexpr int kW = 128;
    constexpr int kH = 32;
    Canvas c(kW, kH);
    // The shape is given directly as a distance function: crest - p.y is negative below the crest,
    // so everything from the surface down to the canvas bottom is filled.
    Shape surface(
        [](Vec2 p) {
            // The two sines run two and four full periods over the width, so the left and right
            // edges meet without a step; keep these factors whole. The crest stays between 7 and
            // 17 px, around the 12 that AddBottleSprites uses as the pivot.
            float crest =
                12 + 3.5f * std::sin(p.x / kW * 2 * kTau) + 1.5f * std::sin(p.x / kW * 4 * kTau + 1.3f);
            return crest - p.y;
        },
        Box{0, 0, kW, kH});
    c.Fill(surface, kWhite);
    return c;
}

// The stream between two bottles: white, hanging from its top, tinted and stretched at run time.
Canvas Spout() {
    constexpr int kW = 24;
    constexpr int kH = 128;
    Canvas c(kW, kH);
    // The distance is measured sideways from a swaying centre line. The half width varies from 5.2
    // to 6.8 px and the sway adds at most 1.2, so the stream stays within 8 px of the middle of a
    // canvas that has 12 on each side.
    Shape stream(
        [](Vec2 p) {
            float wobble = 1.2f * std::sin(p.y / kH * 3 * kTau);
            float half = 6.0f + 0.8f * std::sin(p.y / kH * 5 * kTau + 0.7f);
            return std::abs(p.x - kW / 2.0f - wobble) - half;
        },
        Box{0, 0, kW, kH});
    c.Fill(stream, kWhite);
    return c;
}

// The size is repeated elsewhere: AddCapSprites divides the pivot by 112 and 80, and CapPicture's
// target box has the same measures. Change them together.
Canvas CapCanvas() {
    return Canvas(112, 80);
}
constexpr float kSeatY = 56;  // the cap's pivot: it meets the lip top here
// Half of the cap canvas width, so caps built around it are centred.
constexpr float kCapMid = 56;

// Each cap calls this first, so its body covers the middle and only the soft rim shows beside and
// below it.
void DrawCapShadow(Canvas& c, float halfWidth) {
    c.Fill(Ellipse({kCapMid, kSeatY + 12}, {halfWidth, 5}), Hex(0x101830, 0.25f), 4);
}

Canvas CorkCap() {
    Canvas c = CapCanvas();
    DrawCapShadow(c, 40);
    // The wide head and the narrower plug overlap by 4 px and are joined into one shape, so the
    // outline drawn later runs around both without a line between them.
    Shape cork = Union(RoundedBox({kCapMid - 34, 16, kCapMid + 34, kSeatY + 4}, 10, 4),
                       RoundedBox({kCapMid - 30, kSeatY, kCapMid + 30, kSeatY + 16}, 2, 6));
    c.Fill(cork, Linear({kCapMid - 34, 0}, {kCapMid + 34, 0},
                        Gradient{{0.0f, Hex(0xb9793f)},
                                 {0.3f, Hex(0xe7b47a)},
                                 {0.7f, Hex(0xd79a5c)},
                                 {1.0f, Hex(0x9f6230)}}));
    Random random(0xC0C);
    for (int i = 0; i < 60; ++i) {
        Vec2 p{random.Range(kCapMid - 30, kCapMid + 30), random.Range(20, kSeatY + 12)};
        c.Fill(Circle(p, random.Range(0.7f, 1.8f)), Hex(0x7a4820, random.Range(0.3f, 0.6f)));
    }
    // The top face is painted after the grain, so it hides the specks that fall on it.
    c.Fill(Ellipse({kCapMid, 20}, {31, 5}), Hex(0xf3cd98, 0.9f));
    c.Fill(cork.Outline(1.6f), Hex(0x6b3d18, 0.9f));
    c.Fill(Capsule({kCapMid - 22, 30}, {kCapMid - 22, kSeatY - 2}, 2.2f), kWhite.WithAlpha(0.25f));
    return c;
}

Canvas RubberCap() {
    Canvas c = CapCanvas();
    DrawCapShadow(c, 46);
    Box dome{kCapMid - 32, 8, kCapMid + 32, kSeatY + 2};
    Box flange{kCapMid - 46, kSeatY - 8, kCapMid + 46, kSeatY + 18};
    Shape body = Union(RoundedBox(dome, 30, 6), RoundedBox(flange, 8));
    c.Fill(body, GlossyFill({0, 8, 0, kSeatY + 18}, Hex(0xf0433e)));
    // Tint changes colour but not opacity, so the flange gets darker while its smoothed edge stays
    // as it was. The outline follows later and keeps its own colour.
    c.Tint(RoundedBox(flange, 8), Hex(0xa11d22, 0.35f));
    c.Fill(Capsule({flange.x0 + 6, flange.y0 + 4}, {flange.x1 - 6, flange.y0 + 4}, 1.6f),
           kWhite.WithAlpha(0.5f));
    c.Fill(body.Outline(1.8f), Hex(0x7a1016, 0.9f));
    c.Fill(Ellipse({kCapMid - 12, 20}, {9, 6}), kWhite.WithAlpha(0.7f), 2);
    return c;
}

Canvas ScrewCap() {
    Canvas c = CapCanvas();
    DrawCapShadow(c, 48);
    Box box{kCapMid - 48, 14, kCapMid + 48, kSeatY + 18};
    Shape cap = RoundedBox(box, 12, 6);
    c.Fill(cap, Linear({box.x0, 0}, {box.x1, 0}, SilverGradient()));
    // Grooves stand at 16, 23 and so on up to 93, twelve in all. They start 12 px below the top of
    // the cap, just under the 10 px bright band.
    for (float x = box.x0 + 8; x < box.x1 - 4; x += 7) {
        c.Fill(Intersection(Capsule({x, box.y0 + 12}, {x, box.y1 - 4}, 1.3f), cap), Hex(0x6f7b8a, 0.45f));
    }
    c.Fill(RoundedBox({box.x0, box.y0, box.x1, box.y0 + 10}, 12, 2),
           Linear({0, box.y0}, {0, box.y0 + 10}, Gradient(Hex(0xffffff), Hex(0xc7d0da))));
    c.Fill(cap.Outline(1.8f), Hex(0x4b5563, 0.9f));
    return c;
}

Canvas CrownCap() {
    Canvas c = CapCanvas();
    DrawCapShadow(c, 44);
    // Growing the polygon by 1.5 px softens its sharp points, and the union with the band lets one
    // fill and one outline cover the whole crown.
    Shape crown = Union(Polygon({{kCapMid - 40, kSeatY + 14},
                                 {kCapMid - 44, 12},
                                 {kCapMid - 20, 34},
                                 {kCapMid, 4},
                                 {kCapMid + 20, 34},
                                 {kCapMid + 44, 12},
                                 {kCapMid + 40, kSeatY + 14}})
                            .Inflated(1.5f),
                        RoundedBox({kCapMid - 42, kSeatY - 6, kCapMid + 42, kSeatY + 16}, 5));
    c.Fill(crown, Linear({0, 4}, {0, kSeatY + 16}, GoldGradient()));
    c.Fill(crown.Outline(1.8f), Hex(0x8a5a10));
    // These are the same points as the three peaks of the polygon above; move both together.
    for (Vec2 tip : {Vec2{kCapMid - 44, 12}, Vec2{kCapMid, 4}, Vec2{kCapMid + 44, 12}}) {
        c.Fill(Circle(tip, 5), Hex(0xfff3b0));
        c.Fill(Circle(tip, 5).Outline(1.4f), Hex(0x8a5a10));
    }
    const std::array<Rgba, 3> gems{Hex(0x2fa8ff), Hex(0xff3d6e), Hex(0x3ddc84)};
    // i - 1 gives -1, 0 and 1, so the gems sit at x 30, 56 and 82. Their y of 61 is the middle of
    // the band, which runs from 50 to 72.
    for (int i = 0; i < 3; ++i) {
        Vec2 at{kCapMid + static_cast<float>(i - 1) * 26, kSeatY + 5};
        c.Fill(Circle(at, 5), gems[static_cast<std::size_t>(i)]);
        c.Fill(Circle(at + Vec2{-1.5f, -1.5f}, 1.6f), kWhite.WithAlpha(0.9f));
    }
    return c;
}

Canvas BowCap() {
    Canvas c = CapCanvas();
    DrawCapShadow(c, 46);
    Box band{kCapMid - 46, kSeatY - 10, kCapMid + 46, kSeatY + 16};
    c.Fill(RoundedBox(band, 8), GlossyFill(band, Hex(0xff7eb9)));
    c.Fill(RoundedBox(band, 8).Outline(1.6f), Hex(0xb0306d));
    // Polka dots on the band.
    for (float x = band.x0 + 10; x < band.x1 - 4; x += 16) {
        c.Fill(Circle({x, band.y0 + 13}, 3), kWhite.WithAlpha(0.85f));
    }
    Vec2 knot{kCapMid, kSeatY - 20};
    // Both triangles start at the knot, and growing them by 5 px rounds their corners. The loops
    // reach down over the band and the knot covers their meeting point, hence the order band,
    // loops, knot.
    Shape loops = Union(Polygon({knot, {knot.x - 38, knot.y - 18}, {knot.x - 34, knot.y + 16}}).Inflated(5),
                        Polygon({knot, {knot.x + 38, knot.y - 18}, {knot.x + 34, knot.y + 16}}).Inflated(5));
    c.Fill(loops, Linear({0, knot.y - 24}, {0, knot.y + 20}, Gradient(Hex(0xff6fa8), Hex(0xe23b7f))));
    c.Fill(loops.Outline(1.6f), Hex(0xa3245f));
    c.Fill(Circle(knot, 9), GlossyFill({0, knot.y - 9, 0, knot.y + 9}, Hex(0xff4f92)));
    c.Fill(Circle(knot, 9).Outline(1.6f), Hex(0xa3245f));
    c.Fill(Ellipse({knot.x - 26, knot.y - 8}, {6, 3}), kWhite.WithAlpha(0.55f), 1);
    return c;
}

Canvas HeartCap() {
    Canvas c = CapCanvas();
    DrawCapShadow(c, 36);
    Box neck{kCapMid - 32, kSeatY - 10, kCapMid + 32, kSeatY + 16};
    c.Fill(RoundedBox(neck, 6), GlossyFill(neck, Hex(0xa05cf0)));
    c.Fill(RoundedBox(neck, 6).Outline(1.6f), Hex(0x5a2a9a));
    Shape heart = Heart({kCapMid, 26}, 46);
    // The gradient's centre is 10 px left of and above the heart's, so the bright spot lies off
    // centre and the heart looks rounded.
    c.Fill(heart, Radial({kCapMid - 10, 16}, 42,
                         Gradient{{0.0f, Hex(0xf4d8ff, 0.95f)},
                                  {0.5f, Hex(0xc27cff, 0.9f)},
                                  {1.0f, Hex(0x7b3ad6, 0.95f)}}));
    c.Fill(heart.Outline(1.8f), Hex(0x4e1f8c));
    c.Fill(Ellipse({kCapMid - 12, 18}, {6, 4}), kWhite.WithAlpha(0.85f), 1.5f);
    DrawSparkle(c, {kCapMid + 14, 30}, 5, kWhite);
    return c;
}

// A skin as the shop shows it: the glass over a few bands of water, on a soft halo.
Canvas SkinPicture(const Canvas& glass, Rgba halo) {
    constexpr int kSize = 128;
    Canvas full = GlassCanvas();
    const std::array<Rgba, 3> bands{Hex(0x3f8cff), Hex(0xffc93c), Hex(0xff5a6e)};
    float bandHeight = 58;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        float bottom = G::kInteriorBottom - bandHeight * static_cast<float>(i);
        // The lowest band runs 60 px past the interior's bottom, so its own edge never shows there
        // and the intersection alone shapes the round end.
        float below = i == 0 ? 60.0f : 0.0f;
        Shape band =
            Intersection(G::Interior(), RoundedBox({0, bottom - bandHeight, G::kWidth, bottom + below}, 0));
        full.Fill(band, bands[i]);
    }
    // The glass goes over the water, so its haze and streaks tint the bands. Both canvases come
    // from GlassCanvas and line up without an offset.
    full.Draw(glass, 0, 0);
    Canvas c(kSize, kSize);
    // Fading to the halo colour at zero alpha rather than to kClear keeps the hue from sliding
    // toward black at the rim.
    c.Fill(Circle({64, 66}, 50), Radial({64, 66}, 56, Gradient(halo.WithAlpha(0.55f), halo.WithAlpha(0))));
    float height = 118;
    // Keeps the bottle's proportions at 118 px height, which leaves 5 px free above and below in
    // the 128 px picture.
    float width = height * G::kWidth / G::kHeight;
    c.Draw(full, Box{64 - width / 2, 5, 64 + width / 2, 5 + height});
    return c;
}

Canvas CapPicture(const Canvas& cap, Rgba halo) {
    Canvas c(128, 128);
    c.Fill(Circle({64, 64}, 52), Radial({64, 64}, 58, Gradient(halo.WithAlpha(0.55f), halo.WithAlpha(0))));
    // The target is 112 by 80, the size of the cap canvas, so the cap is copied at its own scale.
    c.Draw(cap, Box{8, 24, 120, 104});
    return c;
}

// Entry i belongs to "skin_i", so the order must match the table in AddBottleSprites. A new skin
// needs an entry here and a higher loop limit in AddBottleShopPictures.
const std::array<Rgba, 6> kSkinHalos{Hex(0xbfe6ff), Hex(0x74ccff), Hex(0xffd34d),
                                     Hex(0x63e6a8), Hex(0xff9fd0), Hex(0xc4f1ff)};
const std::array<Rgba, 6> kCapHalos{Hex(0xf1c48a), Hex(0xff8f8a), Hex(0xd5dde6),
                                    Hex(0xffd34d), Hex(0xff9fd0), Hex(0xd0a8ff)};

}  // namespace

void AddBottleSprites(SpriteSet& sprites) {
    const std::array<Canvas (*)(), 6> skins{ClearGlass,   OceanGlass, GoldGlass,
                                            EmeraldGlass, CandyGlass, FrostGlass};
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // Each reference that Add returns is finished with before the next Add, so nothing here
        // depends on it staying valid while the set grows.
        Sprite& s = sprites.Add("bottles", "skin_" + std::to_string(i), skins[i]());
        s.pixelsPerUnit = G::kPixelsPerUnit;
        s.extra["glass"] = G::Describe();
    }
    Sprite& shadow = sprites.Add("bottles", "bottle_shadow", FloorShadow());
    shadow.pixelsPerUnit = G::kPixelsPerUnit;
    Sprite& mask = sprites.Add("bottles", "water_mask", WaterMask());
    mask.pixelsPerUnit = G::kPixelsPerUnit;
    mask.extra["glass"] = G::Describe();
    Sprite& wave = sprites.Add("bottles", "wave", Wave());
    wave.pixelsPerUnit = G::kPixelsPerUnit;
    // Pivots are fractions from the top of the canvas: 12 of 32 is the mean height of the crest in
    // Wave, so the sprite is placed by its water line.
    wave.pivot = {0.5f, 12.0f / 32.0f};
    Sprite& spout = sprites.Add("bottles", "spout", Spout());
    spout.pixelsPerUnit = 128;  // one world unit tall, so its y-scale is the stream length
    spout.pivot = {0.5f, 0};
}

void AddCapSprites(SpriteSet& sprites) {
    const std::array<Canvas (*)(), 6> caps{CorkCap, RubberCap, ScrewCap, CrownCap, BowCap, HeartCap};
    for (std::size_t i = 0; i < caps.size(); ++i) {
        Sprite& s = sprites.Add("caps", "cap_" + std::to_string(i), caps[i]());
        s.pixelsPerUnit = G::kPixelsPerUnit;
        // Comes to 0.5 and 0.7, the point where the cap sits on the lip.
        s.pivot = {kCapMid / 112.0f, kSeatY / 80.0f};
    }
}

void AddBottleShopPictures(SpriteSet& sprites) {
    for (std::size_t i = 0; i < 6; ++i) {
        std::string index = std::to_string(i);
        // The picture is complete before Add runs, so the canvas from Get is no longer in use when
        // the set changes.
        sprites.Add("shop", "shop_skin_" + index,
                    SkinPicture(sprites.Get("skin_" + index).canvas, kSkinHalos[i]));
    }
    for (std::size_t i = 0; i < 6; ++i) {
        std::string index = std::to_string(i);
        sprites.Add("shop", "shop_cap_" + index,
                    CapPicture(sprites.Get("cap_" + index).canvas, kCapHalos[i]));
    }
}

}  // namespace assetgen

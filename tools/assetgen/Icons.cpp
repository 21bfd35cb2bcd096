/*
 * Draws the 96 by 96 icons and adds them to the sprite set in the group "icons". A function for
 * each picture takes a new canvas, combines simple shapes and fills them from back to front, so
 * later fills cover earlier ones. White glyphs are handed to DrawGlyph for their dark rim, while
 * many of the coloured pictures start with DrawPicture and paint their details over it. AddIcons
 * runs most of these functions from a table of names and function pointers, and the last two
 * directly.
 */
#include "tools/assetgen/Icons.h"

#include <array>

#include "tools/assetgen/Decor.h"

namespace assetgen {
namespace {

// The coordinates in the drawing functions are written out for this size and do not scale with it;
// kCentre is half of it.
constexpr int kSize = 96;
const Vec2 kCentre{48, 48};
const Rgba kInk = Hex(0x22305c);

Canvas IconCanvas() {
    return Canvas(kSize, kSize);
}

// A white glyph with a soft dark rim, readable on any button colour.
void DrawGlyph(Canvas& c, const Shape& glyph) {
    // Shadow and rim are grown copies of the glyph laid underneath, so the glyph must be filled
    // last; the 3 pixels it does not cover remain as the rim.
    c.Fill(glyph.Inflated(3).Moved({0, 3}), kInk.WithAlpha(0.35f), 2);
    c.Fill(glyph.Inflated(3), kInk.WithAlpha(0.55f), 0.5f);
    // The gradient runs between the glyph's own bounds, so a low glyph gets the full range from
    // white to pale blue just as a tall one does.
    c.Fill(glyph,
           Linear({0, glyph.Bounds().y0}, {0, glyph.Bounds().y1}, Gradient(Hex(0xffffff), Hex(0xe3ecfb))));
}

// A coloured picture with a dark outline and a soft shadow.
void DrawPicture(Canvas& c, const Shape& shape, const Paint& paint, Rgba outline) {
    c.Fill(shape.Moved({0, 3}), kInk.WithAlpha(0.3f), 3);
    c.Fill(shape, paint);
    // The outline comes after the paint so that the paint cannot cover its inner part. Callers
    // that later paint up to the edge have to draw it again, as Calendar does.
    c.Fill(shape.Outline(2.5f), outline);
}

// Normalizing makes `size` the length of the head whatever the length of `direction`; the base is
// 1.5 times as wide. Tip (16, 48), direction (-1, 0) and size 26 put the base at x = 42, from y =
// 28.5 to 67.5. A zero direction would collapse the triangle into its tip.
Shape ArrowHead(Vec2 tip, Vec2 direction, float size) {
    Vec2 d = Normalized(direction);
    Vec2 side{-d.y, d.x};
    Vec2 back = tip - d * size;
    return Polygon({tip, back + side * (size * 0.75f), back - side * (size * 0.75f)}).Inflated(2);
}

Canvas Undo() {
    Canvas c = IconCanvas();
    Vec2 centre{52, 52};
    float r = 22;
    // The arc begins at the top and runs clockwise on screen to the lower left. The head sits at
    // its beginning and points left, against that run, which reads as going back.
    Shape arc = Arc(centre, r, 11, Radians(-90), Radians(150));
    Shape head = ArrowHead(centre + Vec2{-20, -r}, {-1, 0}, 17);
    DrawGlyph(c, Union(arc, head));
    return c;
}

Canvas Reset() {
    Canvas c = IconCanvas();
    float r = 25;
    float end = Radians(250);
    // The derivative of (cos, sin) gives the direction in which the arc is travelling at its end.
    // At 250 degrees that is about (0.94, -0.34), to the right and slightly up.
    Vec2 tangent{-std::sin(end), std::cos(end)};
    // The tip is 12 beyond the arc's end and the head is 18 long, so its base reaches 6 back over
    // the arc and leaves no gap.
    Vec2 tip = kCentre + FromAngle(end, r) + tangent * 12;
    Shape arc = Arc(kCentre, r, 11, Radians(-60), end);
    DrawGlyph(c, Union(arc, ArrowHead(tip, tangent, 18)));
    return c;
}

// The body starts 12 percent below the nominal top to leave room for the lip. At height 70 around
// y = 48 the body runs from 21.4 to 83 and the lip starts at 15.4. The lip's own sizes are fixed
// pixels and do not scale.
Shape BottleGlyph(Vec2 centre, float height) {
    float w = height * 0.42f;
    Box body{centre.x - w / 2, centre.y - height / 2 + height * 0.12f, centre.x + w / 2,
             centre.y + height / 2};
    Shape tube = RoundedBox(body, 2, w / 2);
    Shape lip = RoundedBox({body.x0 - 4, body.y0 - 6, body.x1 + 4, body.y0 + 2}, 3);
    return Union(tube, lip);
}

Canvas AddBottle() {
    Canvas c = IconCanvas();
    Shape bottle = BottleGlyph({40, 48}, 70);
    // Cutting out the bottle shrunk by 6 leaves just the glass wall. The water below uses the same
    // shrunk shape, cut off above y = 50, so centre, height and shrink must match in both places
    // for it to fit the glass.
    DrawGlyph(c, Subtraction(bottle, BottleGlyph({40, 48}, 70).Inflated(-6)));
    c.Fill(Intersection(BottleGlyph({40, 48}, 70).Inflated(-6), RoundedBox({0, 50, 96, 96}, 0)),
           Hex(0x45a8ff));
    Vec2 badge{68, 68};
    // The badge is painted after the bottle because it overlaps its lower right side.
    c.Fill(Circle(badge, 18).Moved({0, 2}), kInk.WithAlpha(0.35f), 2);
    c.Fill(Circle(badge, 18), GlossyFill(Box::Around(badge, {18, 18}), Hex(0x5fd35a)));
    c.Fill(Circle(badge, 18).Outline(3), kWhite);
    c.Fill(Union(Capsule(badge + Vec2{-8, 0}, badge + Vec2{8, 0}, 3.2f),
                 Capsule(badge + Vec2{0, -8}, badge + Vec2{0, 8}, 3.2f)),
           kWhite);
    return c;
}

Canvas Skip() {
    Canvas c = IconCanvas();
    // The second triangle starts at x = 44, before the first one's tip at 46, and the bar starts
    // at the second one's tip. The parts merge into one glyph with a single rim around them.
    Shape first = Polygon({{16, 26}, {46, 48}, {16, 70}}).Inflated(3);
    Shape second = Polygon({{44, 26}, {74, 48}, {44, 70}}).Inflated(3);
    Shape bar = RoundedBox({74, 24, 84, 72}, 4);
    DrawGlyph(c, Union({first, second, bar}));
    return c;
}

Canvas SpeedUp() {
    Canvas c = IconCanvas();
    Shape bolt = Polygon({{56, 8}, {22, 54}, {44, 54}, {36, 88}, {74, 38}, {51, 38}, {62, 8}}).Inflated(2);
    // The same shadow and rim as in DrawGlyph, written out here because the bolt needs a yellow
    // fill instead of the white one.
    c.Fill(bolt.Inflated(3).Moved({0, 3}), kInk.WithAlpha(0.35f), 2);
    c.Fill(bolt.Inflated(3), kInk.WithAlpha(0.55f), 0.5f);
    c.Fill(bolt, Linear({0, 8}, {0, 88}, Gradient(Hex(0xfff7b0), Hex(0xffc21a))));
    c.Fill(Capsule({54, 16}, {34, 48}, 2), kWhite.WithAlpha(0.7f));
    return c;
}

Canvas Settings() {
    Canvas c = IconCanvas();
    std::vector<Shape> parts{Circle(kCentre, 27)};
    for (int i = 0; i < 8; ++i) {
        float angle = static_cast<float>(i) * kTau / 8;
        // The tooth is built at the top and turned about the centre in steps of 45 degrees. It
        // spans y = 9 to 25 and the wheel's edge is at 21, so the 4 pixels of overlap join them.
        parts.push_back(RoundedBox(Box::Around(kCentre + Vec2{0, -31}, {7, 8}), 3).Rotated(angle, kCentre));
    }
    // The hole is cut after the union, so it goes through the finished wheel.
    Shape gear = Subtraction(Union(parts), Circle(kCentre, 11));
    DrawGlyph(c, gear);
    return c;
}

Canvas ShopBag() {
    Canvas c = IconCanvas();
    Shape bag = Polygon({{20, 34}, {76, 34}, {82, 84}, {14, 84}}).Inflated(4);
    DrawPicture(c, bag, Linear({0, 30}, {0, 88}, Gradient(Hex(0xff8fb8), Hex(0xf0457e))), Hex(0x8a1f4a));
    // With y downwards, 180 to 360 degrees is the upper half of the circle, which makes the
    // handle. The white arc of width 3 over the dark one of width 6 leaves a dark edge, and its
    // ends at x = 33 and 63 are hidden by the two holes.
    c.Fill(Arc({48, 34}, 15, 6, Radians(180), Radians(360)), Hex(0x8a1f4a));
    c.Fill(Arc({48, 34}, 15, 3, Radians(180), Radians(360)), kWhite);
    c.Fill(Circle({33, 42}, 3.5f), Hex(0x8a1f4a));
    c.Fill(Circle({63, 42}, 3.5f), Hex(0x8a1f4a));
    c.Fill(Star({48, 64}, 5, 12, 5.5f), Hex(0xffe066));
    c.Fill(Capsule({22, 46}, {19, 78}, 2.5f), kWhite.WithAlpha(0.5f));
    return c;
}

Canvas Coin() {
    Canvas c = IconCanvas();
    Shape rim = Circle(kCentre, 38);
    DrawPicture(c, rim, Linear({0, 10}, {0, 86}, Gradient(Hex(0xffe27a), Hex(0xe99a12))), Hex(0x9a5a08));
    // The face runs from dark to light, opposite to the rim, so it looks sunk into the coin.
    c.Fill(Circle(kCentre, 29), Linear({0, 19}, {0, 77}, Gradient(Hex(0xffc93c), Hex(0xffe9a0))));
    c.Fill(Circle(kCentre, 29).Outline(2), Hex(0xc07a10));
    // Two stars one pixel apart: the darker, lower one shows as a thin edge below the light one
    // and makes it look raised.
    c.Fill(Star(kCentre + Vec2{0, 2}, 5, 18, 8).Inflated(1), Hex(0xe99a12));
    c.Fill(Star(kCentre + Vec2{0, 1}, 5, 18, 8).Inflated(1), Hex(0xfff3b0));
    c.Fill(Arc(kCentre, 32, 4, Radians(200), Radians(250)), kWhite.WithAlpha(0.8f));
    return c;
}

Canvas RedEnvelope() {
    Canvas c = IconCanvas();
    Box box{18, 10, 78, 88};
    Shape envelope = RoundedBox(box, 8);
    DrawPicture(c, envelope, Linear({0, 10}, {0, 88}, Gradient(Hex(0xff5b4f), Hex(0xd3202c))), Hex(0x7a0f18));
    // The ellipse spans x = 10 to 86, wider than the envelope at 18 to 78, so it is clipped to
    // stay inside. Its lowest point is at y = 48, where the seal is later painted over it.
    Shape flap = Intersection(Ellipse({48, 24}, {38, 24}), envelope);
    c.Fill(flap, Linear({0, 10}, {0, 48}, Gradient(Hex(0xff7a6a), Hex(0xe9343a))));
    c.Fill(Intersection(Ellipse({48, 24}, {38, 24}).Outline(2), envelope), Hex(0x9a1420, 0.8f));
    c.Fill(Circle({48, 46}, 11), Linear({0, 35}, {0, 57}, Gradient(Hex(0xfff0a0), Hex(0xf0a818))));
    c.Fill(Circle({48, 46}, 11).Outline(2), Hex(0x9a5a08));
    c.Fill(Star({48, 46}, 5, 6, 2.6f), Hex(0xd3202c));
    return c;
}

Canvas Video() {
    Canvas c = IconCanvas();
    Box screen{10, 20, 86, 76};
    DrawPicture(c, RoundedBox(screen, 14), GlossyFill(screen, Hex(0xff8a3a)), Hex(0x9a3a08));
    // The sheen goes between the body and the play symbol, so the symbol keeps its plain white.
    DrawGloss(c, screen, 14, 0.35f);
    Shape play = Polygon({{40, 34}, {62, 48}, {40, 62}}).Inflated(3);
    c.Fill(play, kWhite);
    return c;
}

Canvas Close() {
    Canvas c = IconCanvas();
    Shape cross = Union(Capsule({28, 28}, {68, 68}, 8), Capsule({68, 28}, {28, 68}, 8));
    DrawGlyph(c, cross);
    return c;
}

Canvas Back() {
    Canvas c = IconCanvas();
    // The shaft starts at x = 34, ahead of the head's base at x = 42, so the two overlap without a
    // gap.
    Shape arrow = Union(Capsule({34, 48}, {74, 48}, 8), ArrowHead({16, 48}, {-1, 0}, 26));
    DrawGlyph(c, arrow);
    return c;
}

Canvas Calendar() {
    Canvas c = IconCanvas();
    Box page{12, 16, 84, 86};
    DrawPicture(c, RoundedBox(page, 10), Solid(Hex(0xffffff)), Hex(0x3a4a70));
    // The red header is clipped to the page to follow its rounded corners. GlossyFill reads just
    // the top and bottom of its box, so the zero width given here has no effect.
    c.Fill(Intersection(RoundedBox(page, 10), RoundedBox({0, 0, 96, 36}, 0)),
           GlossyFill({0, 16, 0, 36}, Hex(0xff5b5b)));
    // Drawn a second time because the header has just covered part of the first outline.
    c.Fill(RoundedBox(page, 10).Outline(2.5f), Hex(0x3a4a70));
    for (float x : {32.0f, 64.0f}) {
        c.Fill(Capsule({x, 10}, {x, 24}, 4), Hex(0x3a4a70));
        c.Fill(Capsule({x, 10}, {x, 24}, 2), Hex(0xd0d8e8));
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Four columns at x = 26, 41, 56 and 71, and three rows at y = 48, 60 and 72, all
            // below the header's edge at 36.
            Vec2 at{26 + static_cast<float>(col) * 15, 48 + static_cast<float>(row) * 12};
            c.Fill(RoundedBox(Box::Around(at, {4.5f, 3.5f}), 1.5f), Hex(0xc5d2e6));
        }
    }
    c.Fill(Union(Capsule({50, 62}, {58, 70}, 3.5f), Capsule({58, 70}, {74, 52}, 3.5f)), Hex(0x3ab54a));
    return c;
}

Canvas Gift() {
    Canvas c = IconCanvas();
    Box box{16, 42, 80, 88};
    Box lid{12, 30, 84, 46};
    // The joined body and lid serve twice, for one common shadow and to clip the ribbon.
    Shape body = Union(RoundedBox(box, 6), RoundedBox(lid, 6));
    c.Fill(body.Moved({0, 3}), kInk.WithAlpha(0.3f), 3);
    Shape loops = Union(Ellipse({36, 22}, {14, 9}).Rotated(Radians(20), {36, 22}),
                        Ellipse({60, 22}, {14, 9}).Rotated(Radians(-20), {60, 22}));
    c.Fill(loops, Hex(0xffcf3a));
    c.Fill(loops.Outline(2.5f), Hex(0x9a6408));
    c.Fill(Subtraction(loops, loops.Inflated(-5)), Hex(0xffcf3a));
    c.Fill(RoundedBox(box, 6), GlossyFill(box, Hex(0x9b6bff)));
    c.Fill(RoundedBox(lid, 6), GlossyFill(lid, Hex(0xb58cff)));
    // The ribbon strip covers the full height and is cut to the body. It has to precede the
    // outlines of box and lid so that they run across it.
    c.Fill(Intersection(body, RoundedBox({41, 0, 55, 96}, 0)), Hex(0xffcf3a));
    c.Fill(RoundedBox(box, 6).Outline(2.5f), Hex(0x4a2a8a));
    c.Fill(RoundedBox(lid, 6).Outline(2.5f), Hex(0x4a2a8a));
    c.Fill(Circle({48, 28}, 6), Hex(0xffcf3a));
    c.Fill(Circle({48, 28}, 6).Outline(2.5f), Hex(0x9a6408));
    return c;
}

Canvas Lock() {
    Canvas c = IconCanvas();
    // The legs continue the arc's ends: they stand at x = 48 - 18 and 48 + 18, and their radius of
    // 4.5 is half the arc's width of 9. Change one and the other must follow.
    Shape shackle = Arc({48, 40}, 18, 9, Radians(180), Radians(360));
    Shape legs = Union(Capsule({30, 40}, {30, 50}, 4.5f), Capsule({66, 40}, {66, 50}, 4.5f));
    c.Fill(Union(shackle, legs).Outline(2.5f), Hex(0x4b5563));
    c.Fill(Union(shackle, legs), Linear({30, 0}, {66, 0}, SilverGradient()));
    // The body starts at y = 44 and the legs reach below 50, so painting it after the shackle
    // hides their ends.
    Box body{18, 44, 78, 88};
    DrawPicture(c, RoundedBox(body, 10), Linear({0, 44}, {0, 88}, GoldGradient()), Hex(0x8a5a10));
    c.Fill(Union(Circle({48, 61}, 7), Polygon({{44, 62}, {52, 62}, {55, 78}, {41, 78}})), Hex(0x7a4a08));
    return c;
}

Canvas Check() {
    Canvas c = IconCanvas();
    Shape tick = Union(Capsule({20, 50}, {40, 70}, 9), Capsule({40, 70}, {76, 28}, 9));
    // The rim is white here rather than dark, so the green tick is set off from the background by
    // its border.
    c.Fill(tick.Inflated(4).Moved({0, 3}), kInk.WithAlpha(0.3f), 2);
    c.Fill(tick.Inflated(4), kWhite);
    c.Fill(tick, Linear({0, 20}, {0, 80}, Gradient(Hex(0x8bea6a), Hex(0x2fb344))));
    return c;
}

Canvas StarIcon() {
    Canvas c = IconCanvas();
    Shape star = Star({48, 51}, 5, 40, 19).Inflated(3);
    DrawPicture(c, star, Linear({0, 10}, {0, 90}, Gradient(Hex(0xfff3a0), Hex(0xffb81f))), Hex(0xb06a08));
    c.Fill(Star({48, 51}, 5, 24, 11), Hex(0xffe070));
    c.Fill(Ellipse({38, 34}, {6, 4}).Rotated(Radians(-30), {38, 34}), kWhite.WithAlpha(0.8f), 1);
    return c;
}

Shape Speaker() {
    return Union(RoundedBox({14, 36, 32, 60}, 3),
                 Polygon({{26, 38}, {50, 18}, {50, 78}, {26, 58}}).Inflated(2));
}

Canvas Sound(bool on) {
    Canvas c = IconCanvas();
    Shape glyph = Speaker();
    if (on) {
        // Both waves are centred on the wide edge of the cone at x = 50 and open 45 degrees to
        // either side of the right.
        glyph = Union({glyph, Arc({50, 48}, 14, 6, Radians(-45), Radians(45)),
                       Arc({50, 48}, 28, 6, Radians(-45), Radians(45))});
    } else {
        glyph = Union({glyph, Capsule({60, 36}, {82, 60}, 4.5f), Capsule({82, 36}, {60, 60}, 4.5f)});
    }
    DrawGlyph(c, glyph);
    return c;
}

Canvas Music(bool on) {
    Canvas c = IconCanvas();
    Shape notes = Union({Ellipse({30, 72}, {12, 9}).Rotated(Radians(-20), {30, 72}),
                         Ellipse({68, 64}, {12, 9}).Rotated(Radians(-20), {68, 64}),
                         Capsule({40, 70}, {40, 24}, 3.5f), Capsule({78, 62}, {78, 16}, 3.5f),
                         Polygon({{37, 20}, {81, 10}, {81, 26}, {37, 36}}).Inflated(1)});
    if (!on) {
        // A wide stroke is cut out first and a thinner one is then added inside the cut. With
        // radii 7 and 4 about 3 pixels stay clear on both sides, without which the slash would
        // merge with the notes.
        notes = Subtraction(notes, Capsule({12, 14}, {86, 84}, 7));
        notes = Union(notes, Capsule({14, 16}, {84, 82}, 4));
    }
    DrawGlyph(c, notes);
    return c;
}

Canvas Clock() {
    Canvas c = IconCanvas();
    DrawPicture(c, Circle(kCentre, 38), Solid(Hex(0xffffff)), Hex(0x3a4a70));
    c.Fill(Circle(kCentre, 38).Inflated(-4).Outline(5), Hex(0x45a8ff));
    for (int i = 0; i < 12; ++i) {
        Vec2 at = kCentre + FromAngle(static_cast<float>(i) * kTau / 12, 27);
        // Angles start at the right, so the positions 0, 3, 6 and 9 are right, bottom, left and
        // top, and get the larger dots.
        c.Fill(Circle(at, i % 3 == 0 ? 2.6f : 1.5f), Hex(0x3a4a70));
    }
    c.Fill(Capsule(kCentre, kCentre + Vec2{0, -20}, 3.5f), Hex(0x3a4a70));
    c.Fill(Capsule(kCentre, kCentre + Vec2{14, 8}, 3.5f), Hex(0xff5b5b));
    c.Fill(Circle(kCentre, 4.5f), Hex(0x3a4a70));
    return c;
}

Canvas Info() {
    Canvas c = IconCanvas();
    Shape glyph = Union(Circle({48, 24}, 8), RoundedBox({41, 38, 55, 78}, 5));
    DrawGlyph(c, glyph);
    return c;
}

Canvas Home() {
    Canvas c = IconCanvas();
    Shape roof = Polygon({{48, 14}, {84, 46}, {12, 46}}).Inflated(3);
    // The doorway ends at y = 82 like the wall, so it is open at the bottom instead of being a
    // hole.
    Shape house =
        Subtraction(Union(roof, RoundedBox({22, 40, 74, 82}, 5)), RoundedBox({40, 56, 56, 82}, 4, 0));
    DrawGlyph(c, house);
    return c;
}

Canvas BottleIcon() {
    Canvas c = IconCanvas();
    Shape glass = BottleGlyph({48, 48}, 76);
    DrawPicture(c, glass, Solid(Hex(0xe6f6ff, 0.95f)), Hex(0x2a5a9a));
    // The same bottle shrunk by 5 limits the liquid to the inside of the glass, so its centre and
    // height must equal those above.
    Shape inside = BottleGlyph({48, 48}, 76).Inflated(-5);
    const std::array<Rgba, 3> bands{Hex(0x3f8cff), Hex(0xffc93c), Hex(0xff5a6e)};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The bands are 16 high and stack upwards from y = 81: 65 to 81, 49 to 65 and 33 to 49.
        // The lowest one extends 20 further down so that the clipping shape, not the band, decides
        // where the liquid ends.
        float y1 = 81 - static_cast<float>(i) * 16;
        float below = i == 0 ? 20.0f : 0.0f;
        c.Fill(Intersection(inside, RoundedBox({0, y1 - 16, 96, y1 + below}, 0)), bands[i]);
    }
    c.Fill(Capsule({38, 30}, {38, 70}, 2.5f), kWhite.WithAlpha(0.6f));
    return c;
}

// The first level's pointing hand: the index finger up, the other fingers curled on the palm,
// a white cuff at the wrist. Its tip is at the top centre, where the guide points it.
Canvas PointingHand() {
    Canvas c = IconCanvas();
    const Rgba skin = Hex(0xffd9b8);
    const Rgba skinShade = Hex(0xf3b48c);
    const Rgba outline = Hex(0x8a4b2a);
    Shape finger = Capsule({46, 12}, {46, 50}, 9);
    Shape palm = RoundedBox({28, 40, 72, 80}, 13);
    Shape thumb = Capsule({31, 62}, {18, 48}, 7.5f);
    // Finger and palm are joined first, and the thumb is then blended in smoothly so that no hard
    // corner shows where it leaves the palm.
    Shape hand = SmoothUnion(Union(finger, palm), thumb, 4);
    DrawPicture(c, hand, Linear({0, 10}, {0, 82}, Gradient(skin, skinShade)), outline);
    for (float x : {56.0f, 66.0f}) {
        c.Fill(Capsule({x, 46}, {x, 54}, 1.6f), outline.WithAlpha(0.7f));
    }
    c.Fill(Capsule({43, 18}, {43, 34}, 2.5f), kWhite.WithAlpha(0.6f));
    // The cuff starts at y = 78 and the palm ends at 80, so it is painted last to cover the palm's
    // outlined lower edge.
    Shape cuff = RoundedBox({30, 78, 70, 92}, 4);
    c.Fill(cuff, Linear({0, 78}, {0, 92}, Gradient(Hex(0xffffff), Hex(0xd8e4f5))));
    c.Fill(cuff.Outline(2.5f), outline);
    return c;
}

// `make` is a plain function pointer. Lambdas without captures convert to it, which lets Sound and
// Music fit in the table with their argument already chosen.
struct IconMaker {
    const char* name;
    Canvas (*make)();
};

}  // namespace

void AddIcons(SpriteSet& sprites) {
    // The size must match the number of entries. Too many do not compile, but too few would leave
    // entries with a null `make` that the loop below would call.
    const std::array<IconMaker, 24> icons{{
        {"icon_undo", Undo},
        {"icon_reset", Reset},
        {"icon_add_bottle", AddBottle},
        {"icon_skip", Skip},
        {"icon_speedup", SpeedUp},
        {"icon_settings", Settings},
        {"icon_shop", ShopBag},
        {"icon_coin", Coin},
        {"icon_cash", RedEnvelope},
        {"icon_video", Video},
        {"icon_close", Close},
        {"icon_back", Back},
        {"icon_calendar", Calendar},
        {"icon_gift", Gift},
        {"icon_lock", Lock},
        {"icon_check", Check},
        {"icon_star", StarIcon},
        // The settings page's sound switch looks its sprites up by these names.
        {"yinliang_kai", [] { return Sound(true); }},
        {"yinliang_guan", [] { return Sound(false); }},
        {"icon_music_on", [] { return Music(true); }},
        {"icon_music_off", [] { return Music(false); }},
        {"icon_clock", Clock},
        {"icon_info", Info},
        {"icon_home", Home},
    }};
    for (const IconMaker& icon : icons) {
        sprites.Add("icons", icon.name, icon.make());
    }
    sprites.Add("icons", "icon_bottle", BottleIcon());
    sprites.Add("icons", "icon_hand", PointingHand());
}

}  // namespace assetgen

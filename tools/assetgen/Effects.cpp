/*
 * Draws the small effect sprites and the guide's pointing hand, and registers them in the sprite
 * set. The effect sprites are painted in white with varying alpha, so a tint alone can decide
 * their colour. The hand is in full colour and also carries a pivot, which has to agree with the
 * coordinates used to draw it.
 */
#include "tools/assetgen/Effects.h"

#include "tools/assetgen/Decor.h"

namespace assetgen {
namespace {

Canvas BubbleSprite() {
    Canvas c(32, 32);
    Vec2 centre{16, 16};
    // The faint centre and stronger edge make the body look hollow; the outline and the small
    // tilted highlight then go on top.
    c.Fill(Circle(centre, 13),
           Radial(centre, 14, Gradient(kWhite.WithAlpha(0.05f), kWhite.WithAlpha(0.35f))));
    c.Fill(Circle(centre, 13).Outline(1.8f), kWhite.WithAlpha(0.9f));
    c.Fill(Ellipse({11, 10}, {4, 2.6f}).Rotated(Radians(-35), {11, 10}), kWhite, 0.5f);
    return c;
}

Canvas StarSprite() {
    Canvas c(64, 64);
    Vec2 centre{32, 33};
    c.Fill(Circle(centre, 20), kWhite.WithAlpha(0.35f), 14);
    c.Fill(Star(centre, 5, 26, 11).Inflated(2), kWhite);
    return c;
}

Canvas SparkleSprite() {
    Canvas c(64, 64);
    DrawSparkle(c, {32, 32}, 30, kWhite);
    return c;
}

Canvas GlowSprite() {
    Canvas c(128, 128);
    Vec2 centre{64, 64};
    // Alpha falls to zero at radius 64, which is half the canvas, so the glow ends without a
    // visible cut at the border.
    c.Fill(Circle(centre, 64),
           Radial(centre, 64,
                  Gradient{{0.0f, kWhite}, {0.35f, kWhite.WithAlpha(0.45f)}, {1.0f, kWhite.WithAlpha(0)}}));
    return c;
}

Canvas RingSprite() {
    Canvas c(128, 128);
    c.Fill(Circle({64, 64}, 54).Outline(6), kWhite, 3);
    return c;
}

Canvas ConfettiSprite() {
    Canvas c(16, 24);
    c.Fill(RoundedBox({3, 2, 13, 22}, 3), kWhite);
    return c;
}

Canvas DropSprite() {
    Canvas c(32, 40);
    // The smooth union blends the round belly into the pointed top, where a plain union would
    // leave a crease at the join.
    Shape drop = SmoothUnion(Circle({16, 26}, 11), Polygon({{16, 3}, {24, 20}, {8, 20}}), 4);
    c.Fill(drop, kWhite);
    return c;
}

// A friendly cartoon hand pointing up with its index finger.
Canvas Hand() {
    Canvas c(128, 128);
    const Rgba skin = Hex(0xffdcbc);
    const Rgba skinShade = Hex(0xf2b58c);
    const Rgba line = Hex(0x9a5432);
    Shape finger = Capsule({54, 16}, {54, 64}, 11);
    Shape palm = RoundedBox({40, 54, 98, 106}, 20, 22);
    Shape thumb = Capsule({38, 86}, {26, 66}, 10);
    Shape knuckles = Union(
        {Capsule({66, 62}, {86, 62}, 9), Capsule({70, 76}, {92, 76}, 9), Capsule({70, 90}, {90, 90}, 9)});
    Shape hand = Union({finger, palm, thumb, knuckles});
    // Painted from back to front: shadow, then the hand grown by 3 in the line colour, then the
    // skin, which leaves just the grown edge showing as an outline.
    c.Fill(hand.Moved({3, 5}), Hex(0x1c2340, 0.3f), 4);
    Paint skinPaint = Linear({30, 0}, {100, 0}, Gradient(skin, skinShade));
    c.Fill(hand.Inflated(3), line);
    c.Fill(hand, skinPaint);
    // Lines between the folded fingers and the thumb.
    for (const Shape& fold :
         {Capsule({66, 62}, {86, 62}, 9), Capsule({70, 76}, {92, 76}, 9), Capsule({70, 90}, {90, 90}, 9)}) {
        // The outline comes before the fill, so the skin covers whatever part of the line falls
        // inside the finger. A later finger also covers the line of the one above it where they
        // overlap.
        c.Fill(fold.Outline(2.2f), line.WithAlpha(0.8f));
        c.Fill(fold, skinPaint);
    }
    // The thumb is already part of the hand, but is painted again to separate it from the palm
    // with a line.
    c.Fill(thumb.Outline(2.2f), line.WithAlpha(0.8f));
    c.Fill(thumb, skinPaint);
    c.Fill(Ellipse({54, 14}, {6, 4.5f}), Hex(0xfff1e4), 0.5f);
    c.Fill(Capsule({48, 24}, {48, 52}, 2.5f), kWhite.WithAlpha(0.55f), 1);
    Box cuff{42, 102, 100, 122};
    // The cuff starts at y = 102 while the palm ends at 106, so it has to come after the hand to
    // hide the palm's lower edge.
    c.Fill(RoundedBox(cuff, 6).Inflated(2.5f), line);
    c.Fill(RoundedBox(cuff, 6), GlossyFill(cuff, Hex(0x6cc0ff)));
    return c;
}

}  // namespace

void AddEffectSprites(SpriteSet& sprites) {
    sprites.Add("effects", "bubble", BubbleSprite());
    sprites.Add("effects", "star", StarSprite());
    sprites.Add("effects", "sparkle", SparkleSprite());
    sprites.Add("effects", "glow", GlowSprite());
    sprites.Add("effects", "ring", RingSprite());
    sprites.Add("effects", "confetti", ConfettiSprite());
    sprites.Add("effects", "drop", DropSprite());
}

void AddGuideHand(SpriteSet& sprites) {
    Sprite& hand = sprites.Add("guide", "hand", Hand());
    // The pivot is the top of the index finger: its capsule starts at (54, 16) with radius 11, so
    // the tip is at (54, 5) on the 128 canvas. Move the finger in Hand and this must follow.
    hand.pivot = {54.0f / 128.0f, 5.0f / 128.0f};
}

}  // namespace assetgen

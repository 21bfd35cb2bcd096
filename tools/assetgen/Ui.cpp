/*
 * Draws the interface sprites from filled shapes and registers them in a SpriteSet under the group
 * "ui". A drawing function makes a canvas and paints it from back to front, so reordering its
 * fills changes what covers what. AddUiSprites is the entry point: it adds the finished canvases
 * and passes those that stretch through Sliced, which records their fixed edges. These borders
 * depend on the pixel geometry in the drawing functions, so a changed box, radius or canvas size
 * needs its border checked too.
 */
#include "tools/assetgen/Ui.h"

#include <array>

#include "tools/assetgen/Decor.h"

namespace assetgen {
namespace {

struct ButtonColors {
    const char* name;
    Rgba face;
    Rgba edge;
};

// The array size must match the rows: a missing row would leave a null name, from which no
// std::string can be made.
const std::array<ButtonColors, 6> kButtons{{
    {"btn_green", Hex(0x5fd35a), Hex(0x2e8f34)},
    {"btn_yellow", Hex(0xffcf3a), Hex(0xc98a0c)},
    {"btn_orange", Hex(0xff9b38), Hex(0xc45a10)},
    {"btn_blue", Hex(0x45a8ff), Hex(0x1f64c4)},
    {"btn_red", Hex(0xff5b5b), Hex(0xb52a36)},
    {"btn_grey", Hex(0xb9c1cc), Hex(0x7a8493)},
}};

// Borders are written as left, bottom, right, top, unlike the boxes, which run left, top, right,
// bottom. The sprite is a reference into the set's vector, so it must be used before the next Add,
// as the nested calls below do.
Sprite& Sliced(Sprite& sprite, SliceBorder border) {
    sprite.border = border;
    return sprite;
}

// A chunky, glossy button face standing on a darker base.
Canvas Button(const ButtonColors& colors) {
    Canvas c(128, 88);
    Box face{4, 4, 124, 74};
    Box base{4, 12, 124, 82};
    constexpr float kRadius = 26;
    // The shadow shares the face's top corners so it does not bend inside the stretched rows.
    DrawDropShadow(c, RoundedBox({4, 4, 124, 85}, kRadius), {0, 0}, 4, 0.3f);
    // The base sits 8 pixels lower than the face, which is painted over it and leaves the rim down
    // to y 82 visible.
    c.Fill(RoundedBox(base, kRadius), colors.edge);
    c.Fill(RoundedBox(face, kRadius), GlossyFill(face, colors.face));
    DrawGloss(c, face, kRadius, 0.45f);
    c.Fill(RoundedBox(face, kRadius).Inflated(-2.5f).Outline(2), kWhite.WithAlpha(0.25f));
    c.Fill(RoundedBox({4, 4, 124, 82}, kRadius).Outline(2.5f), Darker(colors.edge, 0.25f));
    return c;
}

Canvas RoundButton(Rgba face, Rgba edge) {
    Canvas c(112, 112);
    Vec2 centre{56, 52};
    constexpr float kRadius = 48;
    DrawDropShadow(c, Circle(centre + Vec2{0, 8}, kRadius), {0, 3}, 4, 0.3f);
    c.Fill(Circle(centre + Vec2{0, 7}, kRadius), edge);
    c.Fill(Circle(centre, kRadius), GlossyFill(Box::Around(centre, {kRadius, kRadius}), face));
    Vec2 sheen = centre + Vec2{0, -kRadius * 0.45f};
    c.Fill(Ellipse(sheen, {kRadius * 0.7f, kRadius * 0.42f}),
           Linear({0, sheen.y - kRadius * 0.42f}, {0, sheen.y + kRadius * 0.42f},
                  Gradient(kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0.04f))));
    // Lowered by 3.5 and with 3.5 added to the radius, this circle runs from y 4 to 107: from the
    // top of the face to the bottom of the edge disc, which sits 7 lower.
    c.Fill(Circle(centre + Vec2{0, 3.5f}, kRadius + 3.5f).Inflated(0).Outline(2.5f), Darker(edge, 0.25f));
    return c;
}

Canvas Panel() {
    Canvas c(128, 128);
    // The card leaves 8 pixels above but 14 below, where the shadow, moved down by 5, needs the
    // space.
    Box card{10, 8, 118, 114};
    DrawDropShadow(c, RoundedBox(card, 28), {0, 5}, 7, 0.32f);
    c.Fill(RoundedBox(card, 28), Linear({0, card.y0}, {0, card.y1}, Gradient(Hex(0xffffff), Hex(0xf1f5fc))));
    c.Fill(RoundedBox(card, 28).Inflated(-4).Outline(2), Hex(0xdfe7f5));
    return c;
}

// A dialog frame: a blue border around a cream sheet.
Canvas DialogPanel() {
    Canvas c(128, 128);
    Box frame{8, 6, 120, 116};
    DrawDropShadow(c, RoundedBox(frame, 30), {0, 6}, 7, 0.35f);
    c.Fill(RoundedBox(frame, 30),
           Linear({0, frame.y0}, {0, frame.y1}, Gradient(Hex(0x6cc0ff), Hex(0x3a86e8))));
    c.Fill(RoundedBox(frame, 30).Outline(2.5f), Hex(0x1f5bb0));
    // Shrinking by 9 leaves the frame visible as a 9 pixel border. Radius 22 is close to 30 - 9,
    // which keeps that border nearly even around the corners.
    Box sheet = frame.Grown(-9);
    c.Fill(RoundedBox(sheet, 22),
           Linear({0, sheet.y0}, {0, sheet.y1}, Gradient(Hex(0xfffdf6), Hex(0xfff3de))));
    c.Fill(RoundedBox(sheet, 22).Outline(2), Hex(0x2a6fcc, 0.6f));
    return c;
}

Canvas InsetPanel() {
    Canvas c(64, 64);
    Box box{2, 2, 62, 62};
    c.Fill(RoundedBox(box, 16), Hex(0xe3ebf7));
    // The shading fades out by y 14, inside the 20 pixel top border, so a taller panel does not
    // stretch it.
    c.Fill(RoundedBox(box, 16).Inflated(-1),
           Linear({0, 2}, {0, 14}, Gradient(Hex(0xb8c6dc, 0.8f), Hex(0xb8c6dc, 0))));
    c.Fill(RoundedBox(box, 16).Outline(1.5f), Hex(0xc5d2e6));
    return c;
}

// A translucent dark pill behind counters on top of the board.
Canvas CounterPill() {
    Canvas c(128, 60);
    Box pill{2, 2, 126, 58};
    // Radius 28 is half the pill's height of 56, which makes the ends semicircles. They finish 30
    // pixels from either side, which is the width of the left and right borders.
    c.Fill(RoundedBox(pill, 28), Hex(0x1b2a55, 0.45f));
    c.Fill(RoundedBox(pill, 28).Outline(2), kWhite.WithAlpha(0.35f));
    return c;
}

// The red title banner with folded ends.
Canvas Ribbon() {
    Canvas c(320, 96);
    Rgba back = Hex(0xc2333f);
    // One pass per side, mirrored about x 160. On the left, x is 0 and inner is 42, so the notch
    // point falls at x 16 and the fold reaches back to x 22.
    for (float side : {-1.0f, 1.0f}) {
        float x = 160 + side * 160;
        float inner = 160 + side * 118;
        Shape tail = Polygon({{x, 30}, {inner, 30}, {inner, 84}, {x, 84}, {x - side * 16, 57}});
        c.Fill(tail, back);
        c.Fill(tail.Outline(2), Hex(0x7a1520));
        c.Fill(Polygon({{inner, 70}, {160 + side * 138, 70}, {inner, 84}}), Hex(0x8a1d28));
    }
    // Painted after the tails, the band hides their inner ends from x 30 to 42 down to y 72.
    Box band{30, 14, 290, 72};
    c.Fill(RoundedBox(band, 10), GlossyFill(band, Hex(0xff5d5d)));
    DrawGloss(c, band, 10, 0.35f);
    c.Fill(RoundedBox(band, 10).Outline(2.5f), Hex(0x8a1d28));
    c.Fill(Capsule({44, 64}, {276, 64}, 1.2f), Hex(0x9e2230, 0.6f));
    return c;
}

Canvas Tab(bool active) {
    Canvas c(128, 72);
    Box box{4, 4, 124, 72};
    Rgba face = active ? Hex(0xffffff) : Hex(0x8fc7ff);
    Rgba edge = active ? Hex(0x3a86e8) : Hex(0x3f7fd0);
    c.Fill(RoundedBox(box, 22, 0), Linear({0, box.y0}, {0, box.y1}, Gradient(Lighter(face, 0.2f), face)));
    c.Fill(RoundedBox(box, 22, 0).Outline(2.5f), edge);
    if (active) {
        c.Fill(RoundedBox({16, 10, 112, 18}, 4), Hex(0xffcf3a));
    }
    return c;
}

Canvas Slot(Rgba fill, Rgba border, float borderWidth) {
    Canvas c(120, 120);
    Box box{6, 5, 114, 113};
    DrawDropShadow(c, RoundedBox(box, 22), {0, 4}, 5, 0.28f);
    c.Fill(RoundedBox(box, 22), Linear({0, box.y0}, {0, box.y1}, Gradient(Lighter(fill, 0.4f), fill)));
    // The outline moves inwards with its width: by 1.5 pixels for a width of 3, by 3 for a width
    // of 6.
    c.Fill(RoundedBox(box, 22).Inflated(-borderWidth / 2).Outline(borderWidth), border);
    return c;
}

Canvas LockedSlotCover() {
    Canvas c(120, 120);
    // This uses the canvas size, box and radius of Slot, so the cover lines up when laid over one;
    // change them together.
    c.Fill(RoundedBox({6, 5, 114, 113}, 22), Hex(0x1b2440, 0.5f));
    return c;
}

Canvas Toggle(bool on) {
    Canvas c(112, 56);
    Box track{4, 6, 108, 50};
    Rgba color = on ? Hex(0x5fd35a) : Hex(0xc3cad5);
    c.Fill(RoundedBox(track, 22),
           Linear({0, track.y0}, {0, track.y1}, Gradient(Darker(color, 0.15f), color)));
    c.Fill(RoundedBox(track, 22).Outline(2), Darker(color, 0.3f));
    // The two positions mirror each other about x 56, and with radius 19 the knob stays 5 pixels
    // from the track's end in both.
    Vec2 knob{on ? 84.0f : 28.0f, 28};
    DrawDropShadow(c, Circle(knob, 19), {0, 2}, 3, 0.35f);
    c.Fill(Circle(knob, 19), Linear({0, 9}, {0, 47}, Gradient(Hex(0xffffff), Hex(0xe4e9f1))));
    c.Fill(Circle(knob, 19).Outline(1.5f), Hex(0x9aa4b4));
    return c;
}

Canvas Checkbox(bool checked) {
    Canvas c(48, 48);
    Box box{4, 4, 44, 44};
    c.Fill(RoundedBox(box, 10), checked ? GlossyFill(box, Hex(0x5fd35a)) : Solid(Hex(0xffffff)));
    c.Fill(RoundedBox(box, 10).Outline(2.5f), checked ? Hex(0x2e8f34) : Hex(0x9aa4b4));
    if (checked) {
        Shape tick = Union(Capsule({14, 25}, {21, 32}, 3.2f), Capsule({21, 32}, {34, 16}, 3.2f));
        c.Fill(tick, kWhite);
    }
    return c;
}

Canvas ProgressTrack() {
    Canvas c(96, 40);
    Box box{2, 2, 94, 38};
    c.Fill(RoundedBox(box, 14), Hex(0x1b2a55, 0.45f));
    c.Fill(RoundedBox(box, 14).Outline(2), kWhite.WithAlpha(0.6f));
    return c;
}

Canvas ProgressFill() {
    Canvas c(96, 40);
    // This box lies 2 pixels inside the track's on every side, with the radius reduced by the same
    // 2, so the fill nests evenly when both are drawn at the same size. In both sprites the
    // corners end 16 pixels in, which matches their borders.
    Box box{4, 4, 92, 36};
    c.Fill(RoundedBox(box, 12), GlossyFill(box, Hex(0xffcf3a)));
    DrawGloss(c, box, 12, 0.5f);
    return c;
}

Canvas InputField() {
    Canvas c(128, 64);
    Box box{2, 2, 126, 62};
    c.Fill(RoundedBox(box, 16), Hex(0xffffff));
    c.Fill(RoundedBox(box, 16).Inflated(-1),
           Linear({0, 2}, {0, 12}, Gradient(Hex(0xc5d2e6, 0.7f), Hex(0xc5d2e6, 0))));
    c.Fill(RoundedBox(box, 16).Outline(2.5f), Hex(0x9fb3d1));
    return c;
}

Canvas RedDot() {
    Canvas c(32, 32);
    c.Fill(Circle({16, 16}, 13), GlossyFill({3, 3, 29, 29}, Hex(0xff4040)));
    c.Fill(Circle({16, 16}, 13).Outline(3), kWhite);
    c.Fill(Ellipse({13, 11}, {4, 2.5f}), kWhite.WithAlpha(0.6f), 0.5f);
    return c;
}

Canvas Plain(int size) {
    Canvas c(size, size);
    c.Fill(RoundedBox(c.Frame(), 0), kWhite);
    return c;
}

// Light rays turning slowly behind a reward.
Canvas Shine() {
    Canvas c(256, 256);
    Vec2 centre{128, 128};
    for (int i = 0; i < 14; ++i) {
        // Rays are about 0.45 radians apart and 0.24 wide, leaving slightly narrower gaps. They
        // reach 140, beyond the canvas edge, but the gradient is already transparent at 128, so no
        // cut shows.
        float angle = static_cast<float>(i) * kTau / 14;
        Shape ray =
            Polygon({centre, centre + FromAngle(angle - 0.12f, 140), centre + FromAngle(angle + 0.12f, 140)});
        c.Fill(ray,
               Radial(centre, 128,
                      Gradient{{0.0f, kWhite.WithAlpha(0.9f)},
                               {0.3f, kWhite.WithAlpha(0.6f)},
                               {1.0f, kWhite.WithAlpha(0)}}),
               2);
    }
    c.Fill(Circle(centre, 70), Radial(centre, 70, Gradient(kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0))));
    return c;
}

// The light that sweeps across a ready reward button: a slanted band, bright along its middle and
// fading to nothing at both sides.
Canvas ShineStreak() {
    Canvas c(96, 192);
    // Both sides lean by 24 pixels over the full height, so the band stays 40 wide in every row.
    Shape band = Polygon({{40, 0}, {80, 0}, {56, 192}, {16, 192}});
    c.Fill(band,
           Linear({16, 96}, {80, 96},
                  Gradient{{0.0f, kWhite.WithAlpha(0)},
                           {0.5f, kWhite.WithAlpha(0.75f)},
                           {1.0f, kWhite.WithAlpha(0)}}),
           2);
    return c;
}

}  // namespace

// The call order is the order in which All lists the sprites, and a name already in the set makes
// Add throw, whatever its group. Sprites added without Sliced keep an empty border.
void AddUiSprites(SpriteSet& sprites) {
    Sliced(sprites.Add("ui", "panel", Panel()), {40, 40, 40, 40});
    Sliced(sprites.Add("ui", "panel_dialog", DialogPanel()), {44, 44, 44, 44});
    Sliced(sprites.Add("ui", "panel_inset", InsetPanel()), {20, 20, 20, 20});
    Sliced(sprites.Add("ui", "panel_counter", CounterPill()), {30, 28, 30, 28});
    // With 100 columns fixed at both ends, the middle 120 stretch while the tails and folds keep
    // their shape.
    Sliced(sprites.Add("ui", "ribbon", Ribbon()), {100, 0, 100, 0});
    for (const ButtonColors& colors : kButtons) {
        // The side borders of 34 clear the rounded corners, which end at 4 + 26 = 30. The larger
        // bottom border takes in the rim of the base.
        Sliced(sprites.Add("ui", colors.name, Button(colors)), {34, 38, 34, 34});
    }
    sprites.Add("ui", "btn_round_blue", RoundButton(Hex(0x45a8ff), Hex(0x1f64c4)));
    sprites.Add("ui", "btn_round_green", RoundButton(Hex(0x5fd35a), Hex(0x2e8f34)));
    sprites.Add("ui", "btn_round_orange", RoundButton(Hex(0xff9b38), Hex(0xc45a10)));
    sprites.Add("ui", "btn_round_purple", RoundButton(Hex(0xb277ff), Hex(0x6a37c0)));
    Sliced(sprites.Add("ui", "tab_on", Tab(true)), {32, 8, 32, 30});
    Sliced(sprites.Add("ui", "tab_off", Tab(false)), {32, 8, 32, 30});
    Sliced(sprites.Add("ui", "slot", Slot(Hex(0xeaf3ff), Hex(0xb9cdea), 3)), {36, 36, 36, 36});
    Sliced(sprites.Add("ui", "slot_selected", Slot(Hex(0xfff6d6), Hex(0xffb52e), 6)), {36, 36, 36, 36});
    Sliced(sprites.Add("ui", "slot_locked", LockedSlotCover()), {36, 36, 36, 36});
    sprites.Add("ui", "toggle_on", Toggle(true));
    sprites.Add("ui", "toggle_off", Toggle(false));
    sprites.Add("ui", "checkbox_on", Checkbox(true));
    sprites.Add("ui", "checkbox_off", Checkbox(false));
    Sliced(sprites.Add("ui", "progress_track", ProgressTrack()), {16, 16, 16, 16});
    Sliced(sprites.Add("ui", "progress_fill", ProgressFill()), {16, 16, 16, 16});
    Sliced(sprites.Add("ui", "input_field", InputField()), {24, 24, 24, 24});
    sprites.Add("ui", "red_dot", RedDot());
    Sliced(sprites.Add("ui", "white", Plain(8)), {2, 2, 2, 2});
    sprites.Add("ui", "shine", Shine());
    sprites.Add("ui", "shine_streak", ShineStreak());
}

}  // namespace assetgen

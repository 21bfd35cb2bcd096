/*
 * Paints the full-screen backgrounds, their shop pictures, the logo and the splash picture, and
 * registers them in a sprite set. A painter starts with a fresh canvas and adds shapes one over
 * another, so the order of the Fill calls is the order of depth. Scattered details come from a
 * generator created inside the painter with a constant seed, so painters do not influence each
 * other. Shop pictures are shrunk from backgrounds already in the set.
 */
#include "tools/assetgen/Backgrounds.h"

#include <array>

#include "tools/assetgen/Decor.h"
#include "tools/assetgen/Random.h"

namespace assetgen {
namespace {

constexpr int kW = 432;
constexpr int kH = 768;
constexpr float kWf = kW;
constexpr float kHf = kH;

Shape Everything() {
    return RoundedBox({0, 0, kWf, kHf}, 0);
}

Canvas VerticalGradient(Gradient gradient) {
    Canvas c(kW, kH);
    c.Fill(Everything(), Linear({0, 0}, {0, kHf}, std::move(gradient)));
    return c;
}

void SoftGlow(Canvas& c, Vec2 centre, float radius, Rgba color) {
    // Ends in the same colour at alpha 0 exactly at the circle's radius, so no rim shows.
    c.Fill(Circle(centre, radius), Radial(centre, radius, Gradient(color, color.WithAlpha(0))));
}

void Bubble(Canvas& c, Vec2 centre, float radius, float opacity) {
    c.Fill(Circle(centre, radius), kWhite.WithAlpha(opacity * 0.18f));
    // The rim is 12 percent of the radius, but never under 1.2. The minimum takes over below
    // radius 10; at radius 3 the rim would otherwise be 0.36.
    c.Fill(Circle(centre, radius).Outline(std::max(1.2f, radius * 0.12f)), kWhite.WithAlpha(opacity * 0.75f));
    c.Fill(Ellipse(centre + Vec2{-radius * 0.4f, -radius * 0.4f}, {radius * 0.28f, radius * 0.18f}),
           kWhite.WithAlpha(opacity * 0.85f), 0.5f);
}

// Band between two gentle sine curves, for waves and hills.
Shape WaveBand(float baseY, float amplitude, float wavelength, float phase) {
    // The box starts 2 pixels above the highest crest to leave room for the edge. With base 560
    // and amplitude 14 the crest moves between 546 and 574, and the box starts at 544.
    return Shape(
        [=](Vec2 p) {
            float crest = baseY + amplitude * std::sin(p.x / wavelength * kTau + phase);
            // Negative below the crest, which is the inside. This is the vertical gap, not the
            // nearest distance, and the two stay close only while slopes are gentle. With no sides
            // or bottom in the formula, an outline follows the crest alone.
            return crest - p.y;
        },
        Box{0, baseY - amplitude - 2, kWf, kHf});
}

Canvas Lagoon() {
    Canvas c = VerticalGradient({{0.0f, Hex(0xc9f3ff)}, {0.5f, Hex(0x7fd2f5)}, {1.0f, Hex(0x3e95dc)}});
    // Sun beams from above the water.
    for (int i = 0; i < 5; ++i) {
        float x = 40 + static_cast<float>(i) * 95;
        Shape beam = Polygon({{x, -10}, {x + 46, -10}, {x - 60, kHf}, {x - 160, kHf}});
        c.Fill(beam, Linear({0, 0}, {0, kHf}, Gradient(kWhite.WithAlpha(0.16f), kWhite.WithAlpha(0))), 12);
    }
    // The draws form one sequence, so adding or removing a random call changes the bubbles after
    // it.
    Random random(0xB0B1);
    for (int i = 0; i < 42; ++i) {
        float r = random.Range(3, 16);
        Bubble(c, {random.Range(0, kWf), random.Range(0, kHf)}, r, random.Range(0.35f, 0.8f));
    }
    return c;
}

Canvas Peach() {
    Canvas c = VerticalGradient({{0.0f, Hex(0xfff1e2)}, {0.55f, Hex(0xffd0bd)}, {1.0f, Hex(0xffa9b4)}});
    SoftGlow(c, {330, 120}, 220, Hex(0xffffff, 0.55f));
    Random random(0xFEAC);
    for (int i = 0; i < 16; ++i) {
        Vec2 at{random.Range(0, kWf), random.Range(0, kHf * 0.7f)};
        c.Fill(Circle(at, random.Range(10, 34)), kWhite.WithAlpha(random.Range(0.12f, 0.25f)), 6);
    }
    const std::array<Rgba, 4> waves{Hex(0xffc2b8, 0.7f), Hex(0xffb0b0, 0.75f), Hex(0xff9eaa, 0.8f),
                                    Hex(0xff8fa3, 0.85f)};
    for (std::size_t i = 0; i < waves.size(); ++i) {
        // Painted back to front: the bases move down through 560, 612, 664 and 716 while the waves
        // get flatter and longer, each covering the lower part of the one before.
        float base = 560 + static_cast<float>(i) * 52;
        Shape wave = WaveBand(base, 14 - static_cast<float>(i) * 2, 230 + static_cast<float>(i) * 40,
                              static_cast<float>(i) * 1.7f);
        c.Fill(wave, waves[i]);
        c.Fill(wave.Outline(3), kWhite.WithAlpha(0.35f), 1);
    }
    return c;
}

Canvas StarryNight() {
    Canvas c = VerticalGradient({{0.0f, Hex(0x161a45)}, {0.55f, Hex(0x33287a)}, {1.0f, Hex(0x6a4aa8)}});
    SoftGlow(c, {340, 130}, 180, Hex(0x9fb8ff, 0.35f));
    // The second circle bites into the moon from the upper right. The centres are about 24 apart,
    // which leaves 38 + 24 - 34 = 28 pixels at the thickest point.
    Shape crescent = Subtraction(Circle({340, 130}, 38), Circle({360, 116}, 34));
    c.Fill(crescent, Radial({326, 130}, 50, Gradient(Hex(0xfffbe6), Hex(0xffe9a8))));
    Random random(0x57A2);
    for (int i = 0; i < 110; ++i) {
        Vec2 at{random.Range(0, kWf), random.Range(0, kHf)};
        c.Fill(Circle(at, random.Range(0.6f, 1.8f)), kWhite.WithAlpha(random.Range(0.35f, 0.9f)));
    }
    for (int i = 0; i < 14; ++i) {
        Vec2 at{random.Range(10, kWf - 10), random.Range(10, kHf - 10)};
        DrawSparkle(c, at, random.Range(5, 11), Hex(0xfff6c8, random.Range(0.6f, 0.95f)));
    }
    // Soft clouds near the bottom.
    for (int i = 0; i < 9; ++i) {
        Vec2 at{random.Range(-20, kWf + 20), random.Range(640, 760)};
        c.Fill(Circle(at, random.Range(50, 90)), Hex(0x8a6cc8, 0.35f), 30);
    }
    return c;
}

Canvas MintBokeh() {
    Canvas c = VerticalGradient({{0.0f, Hex(0xeafff6)}, {0.5f, Hex(0xb2eedb)}, {1.0f, Hex(0x6fd3b8)}});
    Random random(0xB0CE);
    const std::array<Rgba, 3> tones{Hex(0xffffff), Hex(0xfff4b8), Hex(0xc8fff0)};
    for (int i = 0; i < 34; ++i) {
        Vec2 at{random.Range(-20, kWf + 20), random.Range(-20, kHf + 20)};
        float r = random.Range(12, 58);
        // The bound has to match the size of tones, or the index could leave the array or miss a
        // tone.
        Rgba tone = tones[static_cast<std::size_t>(random.Below(3))];
        float alpha = random.Range(0.12f, 0.3f);
        c.Fill(Circle(at, r), tone.WithAlpha(alpha), random.Range(2, 10));
        c.Fill(Circle(at, r).Outline(2), tone.WithAlpha(alpha * 0.9f), 1);
    }
    return c;
}

Canvas LavenderDots() {
    Canvas c = VerticalGradient({{0.0f, Hex(0xf6eeff)}, {0.55f, Hex(0xdccbff)}, {1.0f, Hex(0xbba2f2)}});
    // Starts far to the left because a stripe drifts 300 pixels right on its way down: the one
    // from x = -320 ends at -20 to 16 and still shows in the lower left corner.
    for (int i = -6; i < 12; ++i) {
        float x = static_cast<float>(i) * 80;
        c.Fill(Polygon({{x, 0}, {x + 36, 0}, {x + 36 + 300, kHf}, {x + 300, kHf}}), kWhite.WithAlpha(0.09f),
               2);
    }
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 10; ++col) {
            float x = static_cast<float>(col) * 48 + (row % 2 == 0 ? 0.0f : 24.0f);
            float y = static_cast<float>(row) * 42 + 12;
            float r = 5.5f + 2.0f * std::sin(static_cast<float>(row * 3 + col) * 0.7f);
            c.Fill(Circle({x, y}, r), kWhite.WithAlpha(0.28f), 1);
        }
    }
    return c;
}

Canvas SunsetHills() {
    Canvas c = VerticalGradient({{0.0f, Hex(0xffe08a)}, {0.45f, Hex(0xffa97a)}, {1.0f, Hex(0xd07ab8)}});
    SoftGlow(c, {216, 330}, 260, Hex(0xfff5c0, 0.6f));
    c.Fill(Circle({216, 330}, 64), Radial({216, 310}, 80, Gradient(Hex(0xfffbe0), Hex(0xffd36a))));
    Random random(0x5E75);
    for (int i = 0; i < 6; ++i) {
        Vec2 at{random.Range(0, kWf), random.Range(60, 260)};
        // Merged into one shape and filled once. Separate fills at 0.55 would build up to about
        // 0.8 where the parts overlap.
        Shape cloud = Union({Circle(at, 26), Circle(at + Vec2{30, 6}, 20), Circle(at + Vec2{-28, 8}, 18),
                             RoundedBox({at.x - 44, at.y + 4, at.x + 48, at.y + 26}, 11)});
        c.Fill(cloud, kWhite.WithAlpha(0.55f), 2);
    }
    const std::array<Rgba, 3> hills{Hex(0xe98aa6), Hex(0xc86fa6), Hex(0x9e5aa0)};
    for (std::size_t i = 0; i < hills.size(); ++i) {
        float base = 560 + static_cast<float>(i) * 70;
        c.Fill(WaveBand(base, 30 - static_cast<float>(i) * 6, 380 - static_cast<float>(i) * 60,
                        0.8f + static_cast<float>(i) * 2.1f),
               hills[i]);
    }
    return c;
}

Canvas Splash() {
    Canvas c = VerticalGradient({{0.0f, Hex(0x8fe3ff)}, {0.5f, Hex(0x6aa8ff)}, {1.0f, Hex(0x8a6cf0)}});
    SoftGlow(c, {216, 300}, 300, Hex(0xffffff, 0.45f));
    for (int i = 0; i < 12; ++i) {
        float angle = static_cast<float>(i) * kTau / 12;
        // Twelve rays 30 degrees apart, each about 10 degrees wide. The tips lie at 700, beyond
        // the 520 where the paint has faded out, so their cut ends do not show.
        Shape ray = Polygon({{216, 300},
                             Vec2{216, 300} + FromAngle(angle - 0.09f, 700),
                             Vec2{216, 300} + FromAngle(angle + 0.09f, 700)});
        c.Fill(ray, Radial({216, 300}, 520, Gradient(kWhite.WithAlpha(0.16f), kWhite.WithAlpha(0))), 4);
    }
    Random random(0x5A1A);
    for (int i = 0; i < 26; ++i) {
        Bubble(c, {random.Range(0, kWf), random.Range(0, kHf)}, random.Range(4, 18),
               random.Range(0.4f, 0.85f));
    }
    const std::array<Rgba, 3> water{Hex(0x5fc8ff, 0.8f), Hex(0x4aa4f5, 0.85f), Hex(0x3f7fe6, 0.9f)};
    for (std::size_t i = 0; i < water.size(); ++i) {
        Shape wave = WaveBand(620 + static_cast<float>(i) * 40, 10, 200 + static_cast<float>(i) * 50,
                              static_cast<float>(i) * 2.3f);
        c.Fill(wave, water[i]);
        c.Fill(wave.Outline(3), kWhite.WithAlpha(0.4f), 1);
    }
    return c;
}

// The logo: a jolly tilted bottle with four bands of water on a round badge.
Canvas Logo() {
    constexpr int kSize = 320;
    Canvas c(kSize, kSize);
    Vec2 centre{160, 164};
    c.Fill(Circle(centre + Vec2{0, 6}, 136), Hex(0x1c2340, 0.3f), 10);
    c.Fill(Circle(centre, 136), Radial(centre + Vec2{-30, -50}, 190, Gradient(Hex(0x9ff0ff), Hex(0x3f7fe6))));
    c.Fill(Circle(centre, 136).Outline(10),
           Linear({0, 28}, {0, 300}, Gradient(Hex(0xffffff), Hex(0xd6e6ff))));
    for (int i = 0; i < 16; ++i) {
        float angle = static_cast<float>(i) * kTau / 16;
        Shape ray = Intersection(
            Polygon({centre, centre + FromAngle(angle - 0.08f, 140), centre + FromAngle(angle + 0.08f, 140)}),
            Circle(centre, 128));
        c.Fill(ray, kWhite.WithAlpha(0.1f));
    }

    float tilt = Radians(-14);
    Vec2 pivot{160, 170};
    Box body{118, 92, 202, 262};
    Shape glass = Union(RoundedBox(body, 16, 40), RoundedBox({106, 74, 214, 96}, 10));
    Shape inside = RoundedBox(body.Grown(-9), 10, 32);
    // The bottle parts are built upright and turned about one shared pivot, which keeps them
    // aligned with each other.
    auto tilted = [&](const Shape& s) { return s.Rotated(tilt, pivot); };
    // Moved after the turn, so the shadow drops straight down the canvas and not along the bottle.
    c.Fill(tilted(glass).Moved({0, 8}), Hex(0x1c2340, 0.3f), 8);
    c.Fill(tilted(glass), Hex(0xeaf8ff, 0.95f));
    const std::array<Rgba, 4> bands{Hex(0x3f8cff), Hex(0x3ddc84), Hex(0xffc93c), Hex(0xff5a6e)};
    float bandTop = 128;
    float bandHeight = (inside.Bounds().y1 - bandTop) / 4;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        float y1 = inside.Bounds().y1 - bandHeight * static_cast<float>(i);
        // The last band takes bandTop itself, so rounding cannot shift the water surface. The
        // first band reaches 50 further down, so the rounded inside of the glass cuts it and not
        // its own straight edge.
        float y0 = i == bands.size() - 1 ? bandTop : y1 - bandHeight;
        float below = i == 0 ? 50.0f : 0.0f;
        Shape band = Intersection(inside, RoundedBox({0, y0, 320, y1 + below}, 0));
        // Only the shape is turned; the gradient still runs straight down the canvas.
        c.Fill(tilted(band), Linear({0, y0}, {0, y1}, Gradient(Lighter(bands[i], 0.2f), bands[i])));
    }
    // The top band's surface and a bubble or two inside.
    c.Fill(tilted(Intersection(inside, Ellipse({160, bandTop}, {40, 5}))), Lighter(bands[3], 0.45f));
    c.Fill(tilted(Circle({146, 220}, 6).Outline(2)), kWhite.WithAlpha(0.7f));
    c.Fill(tilted(Circle({176, 186}, 4).Outline(1.6f)), kWhite.WithAlpha(0.7f));
    c.Fill(tilted(Capsule({132, 112}, {132, 236}, 4)), kWhite.WithAlpha(0.55f), 1);
    c.Fill(tilted(glass).Outline(5), Hex(0x1f4e9a));
    // Painted after the glass outline because it overlaps the lip, which starts at y = 74, by 6
    // pixels.
    c.Fill(tilted(RoundedBox({126, 52, 194, 80}, 8, 4)),
           Linear({0, 52}, {0, 80}, Gradient(Hex(0xf3c48a), Hex(0xc2804a))));
    c.Fill(tilted(RoundedBox({126, 52, 194, 80}, 8, 4)).Outline(4), Hex(0x6b3d18));
    DrawSparkle(c, {86, 96}, 16, Hex(0xfff6c8));
    DrawSparkle(c, {238, 220}, 12, Hex(0xfff6c8));
    DrawSparkle(c, {232, 86}, 9, kWhite);
    return c;
}

Canvas ShopPicture(const Canvas& background) {
    Canvas c(104, 172);
    // 90 by 160 has the same 9 to 16 ratio as 432 by 768, so the background shrinks by 4.8 in both
    // directions and is not distorted.
    Box frame{7, 5, 97, 165};
    DrawDropShadow(c, RoundedBox(frame, 12), {0, 3}, 4, 0.35f);
    // Needs a canvas of its own, because clipping c would cut away the shadow painted just before.
    Canvas thumb(104, 172);
    thumb.Draw(background, frame);
    thumb.ClipTo(RoundedBox(frame, 12));
    c.Draw(thumb, 0, 0);
    c.Fill(RoundedBox(frame, 12).Outline(3), kWhite);
    return c;
}

}  // namespace

void AddBackgrounds(SpriteSet& sprites) {
    // The position in this array becomes the number in the sprite name, so reordering the makers
    // reassigns the names.
    const std::array<Canvas (*)(), 6> makers{Lagoon,    Peach,        StarryNight,
                                             MintBokeh, LavenderDots, SunsetHills};
    for (std::size_t i = 0; i < makers.size(); ++i) {
        Sprite& s = sprites.Add("backgrounds", "bg_" + std::to_string(i), makers[i]());
        // Dithering breaks up the visible steps of a long, smooth gradient.
        s.dither = true;
    }
}

void AddBackgroundShopPictures(SpriteSet& sprites) {
    for (int i = 0; i < 6; ++i) {
        std::string index = std::to_string(i);
        // The picture is finished before Add runs, so nothing obtained from Get is still in use
        // while the set grows.
        sprites.Add("shop", "shop_bg_" + index, ShopPicture(sprites.Get("bg_" + index).canvas));
    }
}

void AddBrandSprites(SpriteSet& sprites) {
    sprites.Add("brand", "logo", Logo());
    sprites.Add("brand", "splash", Splash()).dither = true;
}

}  // namespace assetgen

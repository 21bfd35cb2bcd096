/*
 * Supplies drawing pieces that several sprites share. Some functions return a shape, gradient or
 * paint for the caller to fill with; the Draw functions paint on the given canvas at once, so they
 * must be called in back-to-front order.
 */
#include "tools/assetgen/Decor.h"

namespace assetgen {

Shape SparkleShape(Vec2 centre, float size) {
    float thin = size * 0.16f;
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        // The first point is straight up, since y grows downwards; even points reach the full size
        // and odd ones only 0.16 of it.
        float angle = static_cast<float>(i) * kPi / 4 - kPi / 2;
        points.push_back(centre + FromAngle(angle, i % 2 == 0 ? size : thin));
    }
    return Polygon(std::move(points));
}

void DrawSparkle(Canvas& canvas, Vec2 centre, float size, Rgba color) {
    // The blurred halo goes first so that the glint and its white core stay crisp on top.
    canvas.Fill(Circle(centre, size * 0.45f), color.Faded(0.35f), size * 0.5f);
    canvas.Fill(SparkleShape(centre, size), color);
    canvas.Fill(Circle(centre, size * 0.14f), kWhite.WithAlpha(color.a));
}

void DrawDropShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, float opacity) {
    canvas.Fill(shape.Moved(offset), Hex(0x1c2340, opacity), blur);
}

Gradient GoldGradient() {
    return {{0.0f, Hex(0xfff3b0)},
            {0.35f, Hex(0xffd34d)},
            {0.55f, Hex(0xe9a81e)},
            {0.8f, Hex(0xffd866)},
            {1.0f, Hex(0xb87412)}};
}

Gradient SilverGradient() {
    return {{0.0f, Hex(0xffffff)},
            {0.35f, Hex(0xdfe6ee)},
            {0.55f, Hex(0xaab6c4)},
            {0.8f, Hex(0xdde4ec)},
            {1.0f, Hex(0x7d8a99)}};
}

Paint GlossyFill(const Box& box, Rgba base) {
    return Linear({0, box.y0}, {0, box.y1},
                  Gradient{{0.0f, Lighter(base, 0.28f)}, {0.55f, base}, {1.0f, Darker(base, 0.12f)}});
}

void DrawGloss(Canvas& canvas, const Box& box, float radius, float strength) {
    // A box 100 wide gets an inset of 6, and one 30 wide gets the minimum of 3, so small bodies
    // keep a visible rim around the sheen.
    float inset = std::max(3.0f, box.Width() * 0.06f);
    Box sheen{box.x0 + inset, box.y0 + inset * 0.6f, box.x1 - inset, box.y0 + box.Height() * 0.48f};
    Paint fade =
        Linear({0, sheen.y0}, {0, sheen.y1},
               Gradient{{0.0f, kWhite.WithAlpha(strength)}, {1.0f, kWhite.WithAlpha(strength * 0.08f)}});
    canvas.Fill(RoundedBox(sheen, std::max(radius - inset, 2.0f), std::max(radius * 0.5f, 2.0f)), fade);
}

}  // namespace assetgen

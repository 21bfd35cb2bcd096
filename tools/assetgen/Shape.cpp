/*
 * Builds shapes as functions from a point to a signed distance, each paired with a box around the
 * shape. Transforms wrap the field of an existing shape and move the sampled point the opposite
 * way, while the combining functions merge the distances of several shapes. The new shape holds
 * copies of its parts, so those may go away, but each step adds another call per sampled pixel.
 * Whoever adds a shape must keep the box large enough, and the distance negative inside and in
 * pixels, since outlines and soft edges build on it.
 */
#include "tools/assetgen/Shape.h"

#include <utility>

namespace assetgen {

Shape Shape::Moved(Vec2 by) const {
    return Shape([field = field_, by](Vec2 p) { return field(p - by); }, bounds_.Moved(by));
}

// The new box is a square around the pivot, large enough for any angle: half the old diagonal plus
// the distance from the pivot to the old centre. A 6 by 8 box turned about its own centre gets a
// reach of 5, so a 10 by 10 box.
Shape Shape::Rotated(float radians, Vec2 around) const {
    Vec2 half{bounds_.Width() / 2, bounds_.Height() / 2};
    float reach = Length(half) + Length(bounds_.Centre() - around);
    return Shape(
        [field = field_, radians, around](Vec2 p) { return field(around + Rotate(p - around, -radians)); },
        Box::Around(around, {reach, reach}));
}

// The point is scaled down and the distance back up, which keeps distances in pixels: for a circle
// of radius 10 doubled in size, a point 24 from the centre samples at 12, gets 2 and returns 4.
// The factor must be positive.
Shape Shape::Scaled(float factor, Vec2 around) const {
    Box b{around.x + (bounds_.x0 - around.x) * factor, around.y + (bounds_.y0 - around.y) * factor,
          around.x + (bounds_.x1 - around.x) * factor, around.y + (bounds_.y1 - around.y) * factor};
    return Shape(
        [field = field_, factor, around](Vec2 p) { return field(around + (p - around) / factor) * factor; },
        b);
}

// Shrinking leaves the box as it was, which is larger than needed but still encloses the shape.
Shape Shape::Inflated(float by) const {
    return Shape([field = field_, by](Vec2 p) { return field(p) - by; }, bounds_.Grown(std::max(by, 0.0f)));
}

// Taking the absolute value makes both sides of the edge count alike, so a width of 4 covers
// distances from -2 to 2 and the box grows by 2.
Shape Shape::Outline(float width) const {
    float half = width / 2;
    return Shape([field = field_, half](Vec2 p) { return std::abs(field(p)) - half; }, bounds_.Grown(half));
}

Shape Circle(Vec2 centre, float radius) {
    return Shape([centre, radius](Vec2 p) { return Length(p - centre) - radius; },
                 Box::Around(centre, {radius, radius}));
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    // A cheap approximation that is exact on the axes and good enough for a 1 px edge.
    return Shape(
        [centre, radii](Vec2 p) {
            Vec2 q = p - centre;
            float k0 = Length({q.x / radii.x, q.y / radii.y});
            float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
            // k1 is zero just at the centre, where the formula would divide zero by zero; the
            // distance there is the shorter radius.
            return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
        },
        Box::Around(centre, radii));
}

Shape RoundedBox(const Box& box, float radius) {
    return RoundedBox(box, radius, radius);
}

Shape RoundedBox(const Box& box, float topRadius, float bottomRadius) {
    Vec2 centre = box.Centre();
    Vec2 half{box.Width() / 2, box.Height() / 2};
    return Shape(
        [centre, half, topRadius, bottomRadius](Vec2 p) {
            Vec2 q = p - centre;
            // The y axis points down, so a negative offset from the centre is the top half.
            float r = q.y < 0 ? topRadius : bottomRadius;
            Vec2 d{std::abs(q.x) - half.x + r, std::abs(q.y) - half.y + r};
            Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
            // The first term measures outside the inner box left after taking off the radius, the
            // second inside it. For a 20 by 10 box with radius 2, a point 11 right of the centre
            // has d = (3, -3) and distance 3 - 2 = 1.
            return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - r;
        },
        box);
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
    Box bounds =
        Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grown(radius);
    return Shape(
        [a, b, radius](Vec2 p) {
            Vec2 pa = p - a;
            Vec2 ba = b - a;
            // The nearest spot on the segment, as a share of its length; the clamp makes the round
            // ends. The floor on the divisor turns a segment of zero length into a circle.
            float h = Clamp01(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f));
            return Length(pa - ba * h) - radius;
        },
        bounds);
}

// Needs at least one point, and neighbouring points must differ because the squared edge length is
// a divisor. The last point is joined to the first, and either winding works.
Shape Polygon(std::vector<Vec2> points) {
    Box bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec2 v : points) {
        bounds = bounds.United({v.x, v.y, v.x, v.y});
    }
    return Shape(
        [points = std::move(points)](Vec2 p) {
            // Distances stay squared until the end, so one square root is enough for all edges.
            float d = Dot(p - points[0], p - points[0]);
            float sign = 1;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
                Vec2 e = points[j] - points[i];
                Vec2 w = p - points[i];
                Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
                d = std::min(d, Dot(b, b));
                bool c0 = p.y >= points[i].y;
                bool c1 = p.y < points[j].y;
                bool c2 = e.x * w.y > e.y * w.x;
                // True when a horizontal line from the point crosses this edge on the counted
                // side. Each crossing flips the sign, so an odd number leaves it negative, which
                // means inside, also for concave outlines such as a star.
                if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) {
                    sign = -sign;
                }
            }
            return sign * std::sqrt(d);
        },
        bounds);
}

Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rotation) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner corners: 5 points give 10 corners 36
        // degrees apart.
        float angle = rotation - kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        corners.push_back(centre + FromAngle(angle, i % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(std::move(corners));
}

Shape Arc(Vec2 centre, float radius, float width, float from, float to) {
    float mid = (from + to) / 2;
    float halfSpan = std::abs(to - from) / 2;
    Vec2 endA = centre + FromAngle(from, radius);
    Vec2 endB = centre + FromAngle(to, radius);
    float half = width / 2;
    return Shape(
        [centre, radius, half, mid, halfSpan, endA, endB](Vec2 p) {
            // Turning the middle of the arc to angle 0 lets one comparison with the half span do,
            // and keeps the jump of atan2 at half a turn out of the arc. An arc from 0 to 90
            // degrees is tested as -45 to 45.
            Vec2 q = Rotate(p - centre, -mid);
            float angle = std::atan2(q.y, q.x);
            if (std::abs(angle) <= halfSpan) {
                return std::abs(Length(q) - radius) - half;
            }
            // Beyond the span the nearer end point counts, which gives the round caps.
            return std::min(Length(p - endA), Length(p - endB)) - half;
        },
        Box::Around(centre, {radius + half, radius + half}));
}

Shape Heart(Vec2 centre, float size) {
    // Two circles and a rounded triangle point, blended into one outline.
    float r = size * 0.3f;
    Shape lobes = Union(Circle(centre + Vec2{-r * 0.95f, -r * 0.35f}, r),
                        Circle(centre + Vec2{r * 0.95f, -r * 0.35f}, r));
    // With a size of 100 the lobes have a radius of 30 and the triangle's tip lies 60 pixels below
    // the centre, before the slight shrink.
    Shape point = Polygon({centre + Vec2{-r * 1.85f, -r * 0.05f}, centre + Vec2{r * 1.85f, -r * 0.05f},
                           centre + Vec2{0, r * 2.0f}})
                      .Inflated(-0.5f);
    return SmoothUnion(lobes, point, r * 0.4f);
}

// Positive on the side the normal points to. A half plane has no finite extent, so its box says
// nothing about it; Subtraction does not consult the box of its cut.
Shape HalfPlane(Vec2 point, Vec2 outwardNormal) {
    Vec2 n = Normalized(outwardNormal);
    return Shape([point, n](Vec2 p) { return Dot(p - point, n); }, Box{});
}

Shape Union(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::min(a.Distance(p), b.Distance(p)); },
                 a.Bounds().United(b.Bounds()));
}

// The list must not be empty, as the box starts from the first shape.
Shape Union(const std::vector<Shape>& shapes) {
    Box bounds = shapes.front().Bounds();
    for (const Shape& s : shapes) {
        bounds = bounds.United(s.Bounds());
    }
    return Shape(
        [shapes](Vec2 p) {
            float d = std::numeric_limits<float>::infinity();
            for (const Shape& s : shapes) {
                d = std::min(d, s.Distance(p));
            }
            return d;
        },
        bounds);
}

// Where the two distances differ by smoothing or more, this is the plain minimum. Where they are
// equal the result drops by a quarter of smoothing, 2 pixels for 8, which fills the crease between
// the shapes. Smoothing must be positive, as it is a divisor.
Shape SmoothUnion(const Shape& a, const Shape& b, float smoothing) {
    return Shape(
        [a, b, smoothing](Vec2 p) {
            float da = a.Distance(p);
            float db = b.Distance(p);
            float h = Clamp01(0.5f + 0.5f * (db - da) / smoothing);
            return Mix(db, da, h) - smoothing * h * (1 - h);
        },
        a.Bounds().United(b.Bounds()).Grown(smoothing));
}

// A point is inside only when it is inside both, so the larger distance decides and the overlap of
// the boxes is enough.
Shape Intersection(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); },
                 a.Bounds().Intersected(b.Bounds()));
}

// Negating the cut's distance swaps its inside and outside; what is left can't exceed the first
// shape, so its box still holds.
Shape Subtraction(const Shape& from, const Shape& cut) {
    return Shape([from, cut](Vec2 p) { return std::max(from.Distance(p), -cut.Distance(p)); }, from.Bounds());
}

}  // namespace assetgen

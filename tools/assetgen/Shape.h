#pragma once

#include <functional>
#include <vector>

#include "tools/assetgen/Geometry.h"

namespace assetgen {

// A 2D shape as a signed distance field in pixels (negative inside), with conservative bounds.
// Anti-aliasing, outlines, soft shadows and bevels all come from the distance.
class Shape {
public:
    using Field = std::function<float(Vec2)>;

    Shape(Field field, Box bounds) : field_(std::move(field)), bounds_(bounds) {}

    float Distance(Vec2 p) const { return field_(p); }
    const Box& Bounds() const { return bounds_; }

    Shape Moved(Vec2 by) const;
    Shape Rotated(float radians, Vec2 around) const;
    Shape Scaled(float factor, Vec2 around) const;
    // Grows (positive) or shrinks (negative) the shape by a distance; growing rounds corners.
    Shape Inflated(float by) const;
    // A band of the given width centred on the outline.
    Shape Outline(float width) const;

private:
    Field field_;
    Box bounds_;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape RoundedBox(const Box& box, float radius);
// Separate radii for the top corners and the bottom corners (a tube, a tab, a tag).
Shape RoundedBox(const Box& box, float topRadius, float bottomRadius);
Shape Capsule(Vec2 a, Vec2 b, float radius);
Shape Polygon(std::vector<Vec2> points);
Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rotation = 0);
// A ring segment from angle `from` to `to` (radians, clockwise on screen, 0 = right) with round ends.
Shape Arc(Vec2 centre, float radius, float width, float from, float to);
Shape Heart(Vec2 centre, float size);
Shape HalfPlane(Vec2 point, Vec2 outwardNormal);

Shape Union(const Shape& a, const Shape& b);
Shape Union(const std::vector<Shape>& shapes);
Shape SmoothUnion(const Shape& a, const Shape& b, float smoothing);
Shape Intersection(const Shape& a, const Shape& b);
Shape Subtraction(const Shape& from, const Shape& cut);

}  // namespace assetgen

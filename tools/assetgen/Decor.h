#pragma once

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Small drawing recipes shared by the sprite groups.

// A four-pointed glint with a soft halo.
Shape SparkleShape(Vec2 centre, float size);
void DrawSparkle(Canvas& canvas, Vec2 centre, float size, Rgba color);

// The soft shadow a shape casts onto what lies below it.
void DrawDropShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, float opacity);

// Polished gold and silver, lit from the top.
Gradient GoldGradient();
Gradient SilverGradient();

// A glossy body: a vertical gradient from a lighter top to a darker bottom of `base`.
Paint GlossyFill(const Box& box, Rgba base);
// The white sheen across the upper part of a rounded body.
void DrawGloss(Canvas& canvas, const Box& box, float radius, float strength);

}  // namespace assetgen

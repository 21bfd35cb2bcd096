#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Shape.h"

namespace assetgen {

// A floating-point RGBA image (premultiplied alpha) that shapes are painted onto.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Box Frame() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

    // Premultiplied colour of a pixel.
    const Rgba& Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    Rgba& Pixel(int x, int y) { return pixels_[Index(x, y)]; }
    // Straight colour, bilinearly sampled at a point in pixel space (0.5 = centre of the first pixel).
    Rgba Sample(Vec2 p) const;

    // Paints `shape` over the canvas. `softness` widens the edge beyond the 1 px anti-aliasing,
    // which turns a shape into its own soft shadow or glow.
    void Fill(const Shape& shape, const Paint& paint, float softness = 0);
    void Fill(const Shape& shape, Rgba color, float softness = 0);
    // Lightens or darkens what is already there inside the shape (a gloss or a shade on a body).
    void Tint(const Shape& shape, Rgba color, float softness = 0);
    // Multiplies the alpha by the shape's coverage: everything outside the shape disappears.
    void ClipTo(const Shape& shape);
    // Removes what lies inside the shape.
    void Erase(const Shape& shape, float softness = 0);

    // Draws another canvas over this one, scaled into `target` with area filtering.
    void Draw(const Canvas& source, const Box& target, float opacity = 1);
    // The whole canvas, moved by whole pixels.
    void Draw(const Canvas& source, int offsetX, int offsetY);

    // 8-bit straight RGBA rows; `dither` hides banding in large soft gradients.
    std::vector<std::uint8_t> ToRgba8(bool dither) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    template <typename Apply>
    void ForCoverage(const Shape& shape, float softness, Apply&& apply);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

// Coverage of a pixel whose centre lies `distance` from the edge of a shape.
float Coverage(float distance, float softness = 0);

}  // namespace assetgen

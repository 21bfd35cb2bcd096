/*
 * Rasterises shapes by asking each one for its signed distance at pixel centres and turning that
 * into a coverage from 0 to 1. Fill, Tint and Erase share one loop, ForCoverage, and differ only
 * in how they blend a covered pixel. Pixels are stored premultiplied while paints deliver straight
 * colours, so Fill multiplies on the way in and ToRgba8 divides on the way out. The Draw functions
 * composite premultiplied pixels directly.
 */
#include "tools/assetgen/Canvas.h"

#include <cmath>

namespace assetgen {

// The edge itself always gets 0.5. With softness 0 the ramp runs from 0.5 px inside to 0.5 px
// outside; with softness 5 it runs from 3 px inside to 3 px outside.
float Coverage(float distance, float softness) {
    float width = 1.0f + softness;
    return SmoothStep(0, 1, Clamp01(0.5f - distance / width));
}

// A new canvas is fully transparent, because Rgba defaults to zeros.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

template <typename Apply>
void Canvas::ForCoverage(const Shape& shape, float softness, Apply&& apply) {
    // Coverage ends (1 + softness) / 2 outside the edge, so growing the bounds by 2 + softness
    // loses nothing. Cutting to the frame keeps every index below within pixels_, even for shapes
    // that hang over the side.
    Box area = shape.Bounds().Grown(2 + softness).Intersected(Frame());
    if (area.x1 <= area.x0 || area.y1 <= area.y0) {
        return;
    }
    int x0 = static_cast<int>(std::floor(area.x0));
    int y0 = static_cast<int>(std::floor(area.y0));
    int x1 = static_cast<int>(std::ceil(area.x1));
    int y1 = static_cast<int>(std::ceil(area.y1));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float d = shape.Distance(p);
            float coverage = Coverage(d, softness);
            if (coverage > 0) {
                apply(pixels_[Index(x, y)], p, d, coverage);
            }
        }
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float softness) {
    ForCoverage(shape, softness, [&](Rgba& dst, Vec2 p, float d, float coverage) {
        Rgba src = paint(p, d);
        // Standard "over" blending with a straight source. White at alpha 0.5 on a half covered,
        // clear pixel gives a = 0.25 and stores 0.25 in all four channels.
        float a = Clamp01(src.a) * coverage;
        dst.r = src.r * a + dst.r * (1 - a);
        dst.g = src.g * a + dst.g * (1 - a);
        dst.b = src.b * a + dst.b * (1 - a);
        dst.a = a + dst.a * (1 - a);
    });
}

void Canvas::Fill(const Shape& shape, Rgba color, float softness) {
    Fill(shape, Solid(color), softness);
}

void Canvas::Tint(const Shape& shape, Rgba color, float softness) {
    // Blends the colour into what is there without adding any opacity: shading stays on the body.
    ForCoverage(shape, softness, [&](Rgba& dst, Vec2, float, float coverage) {
        float t = Clamp01(color.a) * coverage;
        // The target colour is scaled by the pixel's own alpha to stay premultiplied, so a
        // transparent pixel remains empty.
        dst.r = Mix(dst.r, color.r * dst.a, t);
        dst.g = Mix(dst.g, color.g * dst.a, t);
        dst.b = Mix(dst.b, color.b * dst.a, t);
    });
}

// Visits every pixel instead of using ForCoverage, which skips those with no coverage: exactly the
// ones that must be cleared here.
void Canvas::ClipTo(const Shape& shape) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float coverage =
                Coverage(shape.Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
            Rgba& p = pixels_[Index(x, y)];
            p = {p.r * coverage, p.g * coverage, p.b * coverage, p.a * coverage};
        }
    }
}

void Canvas::Erase(const Shape& shape, float softness) {
    ForCoverage(shape, softness, [](Rgba& dst, Vec2, float, float coverage) {
        float keep = 1 - coverage;
        dst = {dst.r * keep, dst.g * keep, dst.b * keep, dst.a * keep};
    });
}

// Mixes the stored premultiplied values, so the result is premultiplied too, as Draw expects.
// Beyond the canvas it reads kClear, which lets borders fade out.
Rgba Canvas::Sample(Vec2 p) const {
    // Pixel centres lie at .5, so p.x = 1.0 becomes 0.5 and blends pixels 0 and 1 equally.
    float fx = p.x - 0.5f;
    float fy = p.y - 0.5f;
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    auto at = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= width_ || y >= height_) ? kClear : pixels_[Index(x, y)];
    };
    Rgba top = Mix(at(x0, y0), at(x0 + 1, y0), tx);
    Rgba bottom = Mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Mix(top, bottom, ty);
}

void Canvas::Draw(const Canvas& source, const Box& target, float opacity) {
    float scaleX = static_cast<float>(source.width_) / target.Width();
    float scaleY = static_cast<float>(source.height_) / target.Height();
    // When shrinking, each target pixel averages enough samples to leave no source pixel out: a
    // factor of 2.3 takes 3 per axis. Enlarging takes one. The target must have a width and height
    // above zero.
    int samplesX = std::max(1, static_cast<int>(std::ceil(scaleX)));
    int samplesY = std::max(1, static_cast<int>(std::ceil(scaleY)));
    Box area = target.Intersected(Frame());
    for (int y = static_cast<int>(std::floor(area.y0)); y < static_cast<int>(std::ceil(area.y1)); ++y) {
        for (int x = static_cast<int>(std::floor(area.x0)); x < static_cast<int>(std::ceil(area.x1)); ++x) {
            Rgba sum;
            for (int sy = 0; sy < samplesY; ++sy) {
                for (int sx = 0; sx < samplesX; ++sx) {
                    float px = static_cast<float>(x) +
                               (static_cast<float>(sx) + 0.5f) / static_cast<float>(samplesX);
                    float py = static_cast<float>(y) +
                               (static_cast<float>(sy) + 0.5f) / static_cast<float>(samplesY);
                    // Samples outside the target map outside the source and come back clear, so a
                    // target edge that crosses a pixel is smoothed.
                    Rgba s = source.Sample({(px - target.x0) * scaleX, (py - target.y0) * scaleY});
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
                }
            }
            // Opacity can scale all four channels at once because they are premultiplied.
            float k = opacity / static_cast<float>(samplesX * samplesY);
            Rgba src{sum.r * k, sum.g * k, sum.b * k, sum.a * k};
            Rgba& dst = pixels_[Index(x, y)];
            dst = {src.r + dst.r * (1 - src.a), src.g + dst.g * (1 - src.a), src.b + dst.b * (1 - src.a),
                   src.a + dst.a * (1 - src.a)};
        }
    }
}

void Canvas::Draw(const Canvas& source, int offsetX, int offsetY) {
    for (int y = 0; y < source.height_; ++y) {
        for (int x = 0; x < source.width_; ++x) {
            int tx = x + offsetX;
            int ty = y + offsetY;
            // Offsets may be negative; whatever falls outside this canvas is dropped.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) {
                continue;
            }
            const Rgba& src = source.Pixel(x, y);
            Rgba& dst = pixels_[Index(tx, ty)];
            dst = {src.r + dst.r * (1 - src.a), src.g + dst.g * (1 - src.a), src.b + dst.b * (1 - src.a),
                   src.a + dst.a * (1 - src.a)};
        }
    }
}

std::vector<std::uint8_t> Canvas::ToRgba8(bool dither) const {
    static constexpr float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::vector<std::uint8_t> bytes(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba& p = pixels_[Index(x, y)];
            float a = Clamp01(p.a);
            // The dither offsets run from 1/32 to 31/32 and average 0.5, so over a 4 by 4 tile the
            // brightness matches plain rounding.
            float offset = dither ? (kBayer[y % 4][x % 4] + 0.5f) / 16.0f : 0.5f;
            auto quantize = [offset](float v) {
                return static_cast<std::uint8_t>(std::min(255.0f, std::floor(Clamp01(v) * 255.0f + offset)));
            };
            std::size_t i = Index(x, y) * 4;
            // Avoids dividing by zero alpha below.
            if (a <= 0) {
                bytes[i] = bytes[i + 1] = bytes[i + 2] = bytes[i + 3] = 0;
                continue;
            }
            bytes[i] = quantize(p.r / a);
            bytes[i + 1] = quantize(p.g / a);
            bytes[i + 2] = quantize(p.b / a);
            bytes[i + 3] = quantize(a);
        }
    }
    return bytes;
}

}  // namespace assetgen

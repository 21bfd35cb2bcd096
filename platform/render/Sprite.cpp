/*
 * Converts an image's rectangle and optional outline from pixels into points that carry both a
 * pivot-relative position and a texture coordinate. The constructor does this work once through
 * FromPixel and drops an outline it cannot use, so Outline() merely chooses between two stored
 * polygons.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Compares the turn at each corner with the first nonzero turn and fails when the signs differ.
// Corners on a straight line give zero and pass, and the small tolerance absorbs rounding.
bool IsConvex(std::span<const ClipPoint> polygon) {
    float sign = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i].position;
        glm::vec2 b = polygon[(i + 1) % polygon.size()].position;
        glm::vec2 c = polygon[(i + 2) % polygon.size()].position;
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (cross * sign < -1e-9f) {
            return false;
        }
        if (sign == 0.0f && cross != 0.0f) {
            sign = cross;
        }
    }
    return true;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<const SpriteImage> image, SpriteSettings settings)
    : image_(std::move(image)), settings_(std::move(settings)) {
    glm::vec2 size = glm::vec2(image_->Size());
    // Pixel y points down, so size.y is the bottom edge and the corners start there.
    quad_ = {FromPixel({0.0f, size.y}), FromPixel({size.x, size.y}), FromPixel({size.x, 0.0f}),
             FromPixel({0.0f, 0.0f})};
    for (glm::vec2 pixel : settings_.outlinePixels) {
        outline_.push_back(FromPixel(pixel));
    }
    if (!outline_.empty() && (outline_.size() < 3 || !IsConvex(outline_))) {
        Log::Warningf("[Sprite] outline of '{}' is not a convex polygon; using the whole image",
                      image_->Name());
        outline_.clear();
    }
    // Counter-clockwise like the quad, so clipping code can rely on one winding.
    if (TwiceSignedArea(outline_) < 0.0f) {
        std::reverse(outline_.begin(), outline_.end());
    }
}

glm::vec2 Sprite::SizeInUnits() const {
    return glm::vec2(image_->Size()) / settings_.pixelsPerUnit;
}

std::span<const ClipPoint> Sprite::Outline() const {
    if (outline_.empty()) {
        return quad_;
    }
    return outline_;
}

// For a 200x100 image with a centred pivot and 100 pixels per unit, pixel (0, 100) lies (-100,
// -50) pixels from the pivot, giving position (-1, -0.5) and texture coordinate (0, 1).
ClipPoint Sprite::FromPixel(glm::vec2 pixel) const {
    glm::vec2 size = glm::vec2(image_->Size());
    glm::vec2 fromPivot{pixel.x - settings_.pivot.x * size.x,
                        (size.y - pixel.y) - settings_.pivot.y * size.y};
    return {fromPivot / settings_.pixelsPerUnit, pixel / size};
}

}  // namespace engine

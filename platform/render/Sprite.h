#pragma once

#include "platform/render/ConvexClip.h"
#include "platform/render/SpriteImage.h"

#include <glm/vec2.hpp>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// How an image is placed in world units.
struct SpriteSettings {
    // Normalized, from the image's bottom-left corner: (0.5, 0.5) is the centre.
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    // Optional convex outline in image pixels (origin top-left, y down): for the water sprite of
    // a bottle, the glass interior. Masks and the water use it instead of the whole rectangle.
    std::vector<glm::vec2> outlinePixels;
};

// An image with its pivot and scale: what sprite renderers and masks draw.
class Sprite {
public:
    Sprite(std::shared_ptr<const SpriteImage> image, SpriteSettings settings);

    const SpriteImage& Image() const { return *image_; }
    const std::shared_ptr<const SpriteImage>& SharedImage() const { return image_; }
    const SpriteSettings& Settings() const { return settings_; }

    // Width and height in world units at scale 1.
    glm::vec2 SizeInUnits() const;
    // The image rectangle in local units, counter-clockwise from the bottom-left corner.
    std::span<const ClipPoint> Quad() const { return quad_; }
    // The outline in local units when one was given, else the rectangle.
    std::span<const ClipPoint> Outline() const;
    bool HasOutline() const { return !outline_.empty(); }

    // Image pixel (origin top-left) to local units and texture coordinates.
    ClipPoint FromPixel(glm::vec2 pixel) const;

private:
    std::shared_ptr<const SpriteImage> image_;
    SpriteSettings settings_;
    std::array<ClipPoint, 4> quad_;
    ClipPolygon outline_;
};

}  // namespace engine

#pragma once

#include "platform/render/ConvexClip.h"
#include "platform/render/FrameGeometry.h"
#include "platform/render/OrthoView.h"
#include "platform/render/WaterBands.h"

#include <span>
#include <vector>

namespace engine {

class Renderer2D;
class SceneObject;
class SpriteMask;

// What a renderer draws into during one camera's pass: the frame's geometry, the masks in force,
// and scratch storage that is kept between frames.
class RenderFrame {
public:
    const OrthoView& View() const { return view_; }

    // A convex polygon in world units for `renderer`, cut to the masks that cover it when the
    // renderer is masked.
    void AddPolygon(const Renderer2D& renderer, const SpriteImage* image,
                    std::span<const ClipPoint> worldPolygon, Color color);

    // Working storage for renderers; its contents do not survive the next call into the frame.
    ClipPolygon& Scratch() { return scratch_; }
    WaterBands& Water() { return water_; }

    // Driven by the scene renderer.
    void Begin(const OrthoView& view, std::span<SpriteMask* const> masks);
    const FrameGeometry& Geometry() const { return geometry_; }

private:
    struct MaskShape {
        const SceneObject* scope;
        std::size_t firstCorner;
        std::size_t cornerCount;
    };

    bool Covers(const MaskShape& mask, const Renderer2D& renderer) const;

    OrthoView view_;
    FrameGeometry geometry_;
    std::vector<MaskShape> masks_;
    std::vector<glm::vec2> maskCorners_;
    std::vector<glm::vec2> shapeScratch_;
    ClipPolygon clipped_;
    ClipPolygon clipScratch_;
    ClipPolygon scratch_;
    WaterBands water_;
};

}  // namespace engine

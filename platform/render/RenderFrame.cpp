/*
 * Collects one camera pass's convex polygons into the frame geometry, cutting those of masked
 * renderers first. `Begin` must come before the polygons, as it sets the view and flattens the
 * masks' world shapes into one shared corner list. `AddPolygon` then clips against each mask in
 * that list whose scope covers the renderer.
 */
#include "platform/render/RenderFrame.h"

#include "platform/render/Renderer2D.h"
#include "platform/render/SpriteMask.h"

#include <cmath>

namespace engine {

void RenderFrame::Begin(const OrthoView& view, std::span<SpriteMask* const> masks) {
    view_ = view;
    geometry_.Begin(view);
    masks_.clear();
    maskCorners_.clear();
    for (const SpriteMask* mask : masks) {
        mask->WorldShape(shapeScratch_);
        // Fewer than three corners enclose no area, so such a mask is left out and covers nobody.
        if (shapeScratch_.size() < 3) {
            continue;
        }
        // Stored as an offset, since the corner vector may move as it grows: a triangle followed
        // by a quad gives ranges (0, 3) and (3, 4).
        masks_.push_back({mask->Scope(), maskCorners_.size(), shapeScratch_.size()});
        maskCorners_.insert(maskCorners_.end(), shapeScratch_.begin(), shapeScratch_.end());
    }
}

bool RenderFrame::Covers(const MaskShape& mask, const Renderer2D& renderer) const {
    if (!mask.scope) {
        return true;
    }
    // The walk starts at the renderer's own object, so a scope covers itself and all its
    // descendants.
    for (const SceneObject* at = &renderer.Object(); at; at = at->Parent()) {
        if (at == mask.scope) {
            return true;
        }
    }
    return false;
}

void RenderFrame::AddPolygon(const Renderer2D& renderer, const SpriteImage* image,
                             std::span<const ClipPoint> worldPolygon, Color color) {
    if (renderer.GetMaskInteraction() == MaskInteraction::None) {
        geometry_.AddConvex(image, worldPolygon, color);
        return;
    }
    clipped_.assign(worldPolygon.begin(), worldPolygon.end());
    bool covered = false;
    for (const MaskShape& mask : masks_) {
        if (clipped_.empty()) {
            break;
        }
        if (Covers(mask, renderer)) {
            covered = true;
            // Each cut works on the previous result, so several covering masks leave only their
            // common area.
            ClipToConvex(clipped_, std::span(maskCorners_).subspan(mask.firstCorner, mask.cornerCount),
                         clipScratch_);
        }
    }
    // A masked renderer that no mask covers shows nowhere; a mask squashed flat hides it too.
    if (covered && std::abs(TwiceSignedArea(clipped_)) > 1e-10f) {
        geometry_.AddConvex(image, clipped_, color);
    }
}

}  // namespace engine

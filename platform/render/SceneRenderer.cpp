/*
 * Draws one frame by visiting the active cameras in ascending depth and letting the active
 * renderers fill frame_ for each, then submitting the gathered geometry to the target. The
 * renderer list is sorted once per Render and reused by each camera, so back-to-front order does
 * not depend on the view. AttachTo puts a SceneRenderer behind a draw pass callback, which shares
 * ownership of it.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPasses.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SpriteMask.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace engine {

void SceneRenderer::CollectRenderers() {
    sorted_.clear();
    for (const Renderer2D* renderer : Renderer2D::Active()) {
        sorted_.push_back({renderer->SortingLayerRank(), renderer->SortingOrder(),
                           renderer->GetTransform().Position().z, renderer->CreationIndex(), renderer});
    }
    // The creation index settles full ties, since std::sort is not stable. Only the depth key
    // swaps sides: at equal rank and order, z 5 against z 1 compares 1 < 5, so z 5 goes first.
    std::sort(sorted_.begin(), sorted_.end(), [](const SortEntry& a, const SortEntry& b) {
        // Farther from the camera (larger z) draws first among equals.
        return std::tie(a.layerRank, a.order, b.depth, a.creation) <
               std::tie(b.layerRank, b.order, a.depth, b.creation);
    });
}

void SceneRenderer::Render(DrawTarget& target) {
    // Reset before the early return, so a target without pixels reports zeros instead of the
    // previous frame's counts.
    stats_ = {};
    glm::ivec2 pixels = target.PixelSize();
    if (pixels.x <= 0 || pixels.y <= 0) {
        return;
    }
    Camera::SetScreenSize(pixels);

    // Insertion sort: stable like std::stable_sort, without its temporary buffer.
    cameras_.assign(Camera::Active().begin(), Camera::Active().end());
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        // The strict comparison leaves cameras of equal depth in their Active() order.
        for (std::size_t j = i; j > 0 && cameras_[j]->Depth() < cameras_[j - 1]->Depth(); --j) {
            std::swap(cameras_[j], cameras_[j - 1]);
        }
    }
    CollectRenderers();

    for (const Camera* camera : cameras_) {
        if (camera->ClearsBackground()) {
            target.Clear(camera->BackgroundColor());
        }
        frame_.Begin(camera->View(), SpriteMask::Active());
        for (const SortEntry& entry : sorted_) {
            entry.renderer->Draw(frame_);
        }
        const FrameGeometry& geometry = frame_.Geometry();
        geometry.Submit(target);
        ++stats_.cameras;
        stats_.triangles += geometry.TriangleCount();
        stats_.drawCalls += geometry.RunCount();
    }
    // Counted once, not per camera: two cameras over 10 renderers give 10 here, while triangles
    // and draw calls add up across both.
    stats_.renderers = sorted_.size();
}

DrawPassRegistration SceneRenderer::AttachTo(DrawPasses& passes, int layer) {
    auto renderer = std::make_shared<SceneRenderer>();
    return passes.Add(layer, "scene", [renderer](const DrawPasses::Target& display) {
        renderer->Render(display.drawTarget);
    });
}

}  // namespace engine

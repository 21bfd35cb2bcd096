#pragma once

#include "platform/render/DrawTarget.h"
#include "platform/render/RenderFrame.h"

#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Renderer2D;
class DrawPasses;
class DrawPassRegistration;

// Draws the loaded scenes: for every enabled camera in depth order, clears to its background
// when it asks to, then draws every enabled renderer on an active object back to front. Keeps
// its buffers between frames, so a steady scene draws without allocating.
class SceneRenderer {
public:
    struct FrameStats {
        std::size_t cameras = 0;
        std::size_t renderers = 0;
        std::size_t triangles = 0;
        std::size_t drawCalls = 0;
    };

    void Render(DrawTarget& target);
    const FrameStats& LastFrame() const { return stats_; }

    // Adds the scene to the app's draw passes at `layer` (the UI draws above it) for as long as
    // the registration lives.
    [[nodiscard]] static DrawPassRegistration AttachTo(DrawPasses& passes, int layer = 0);

private:
    struct SortEntry {
        int layerRank;
        int order;
        float depth;
        std::uint64_t creation;
        const Renderer2D* renderer;
    };

    void CollectRenderers();

    RenderFrame frame_;
    std::vector<Camera*> cameras_;
    std::vector<SortEntry> sorted_;
    FrameStats stats_;
};

}  // namespace engine

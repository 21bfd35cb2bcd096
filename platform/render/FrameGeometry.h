#pragma once

#include "platform/render/ConvexClip.h"
#include "platform/render/DrawTarget.h"
#include "platform/render/OrthoView.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// The triangles of one camera's frame, in drawing order, gathered into runs that share an image
// so the target gets few draw calls. Buffers are kept between frames: once they have grown to a
// frame's size, building the next frame allocates nothing.
class FrameGeometry {
public:
    // Starts an empty frame projected through `view`.
    void Begin(const OrthoView& view);

    // A convex polygon in world units, as a triangle fan. `image` nullptr draws flat colour.
    void AddConvex(const SpriteImage* image, std::span<const ClipPoint> worldPolygon, Color color);

    // Draws every run in order.
    void Submit(DrawTarget& target) const;

    std::size_t TriangleCount() const { return indices_.size() / 3; }
    std::size_t RunCount() const { return runs_.size(); }
    std::span<const DrawVertex> Vertices() const { return vertices_; }

private:
    struct Run {
        const SpriteImage* image;
        std::size_t firstVertex;
        std::size_t vertexCount;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    OrthoView view_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Run> runs_;
};

}  // namespace engine

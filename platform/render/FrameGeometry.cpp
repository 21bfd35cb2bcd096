/*
 * Projects convex world polygons into window pixels and hands them to a draw target in batches.
 * Begin fixes the view and empties the buffers, AddConvex appends each polygon to them as a fan of
 * triangles, and Submit issues one draw call per run. Neighbouring polygons with the same image
 * share a run.
 */
#include "platform/render/FrameGeometry.h"

#include <cmath>

namespace engine {
namespace {

bool IsSamePixel(const DrawVertex& vertex, glm::vec2 pixel) {
    constexpr float kTolerance = 1e-3f;
    return std::abs(vertex.position.x - pixel.x) < kTolerance &&
           std::abs(vertex.position.y - pixel.y) < kTolerance;
}

}  // namespace

void FrameGeometry::Begin(const OrthoView& view) {
    view_ = view;
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

void FrameGeometry::AddConvex(const SpriteImage* image, std::span<const ClipPoint> worldPolygon,
                              Color color) {
    if (worldPolygon.size() < 3 || color.a <= 0.0f) {
        return;
    }
    // Only the last run is extended, because joining an earlier one would change what covers what:
    // images A, A, B, A make three runs.
    if (runs_.empty() || runs_.back().image != image) {
        runs_.push_back({image, vertices_.size(), 0, indices_.size(), 0});
    }
    Run& run = runs_.back();
    const Rgba8 bytes = ToRgba8(color);
    std::size_t firstVertex = vertices_.size();
    // Indices count from the run's first vertex, since Submit passes only that run's slice. With 4
    // vertices already in the run, a quad adds 4, 5, 6 and 4, 6, 7.
    int first = static_cast<int>(run.vertexCount);
    // Clipping leaves repeated corners where a cut passes through a corner. SDL's software
    // renderer drops the neighbouring triangle of such a degenerate one, so they are left out.
    for (const ClipPoint& corner : worldPolygon) {
        glm::vec2 pixel = view_.WorldToWindow(corner.position);
        if (vertices_.size() > firstVertex && IsSamePixel(vertices_.back(), pixel)) {
            continue;
        }
        vertices_.push_back(DrawVertex{{pixel.x, pixel.y}, bytes, {corner.uv.x, corner.uv.y}});
    }
    while (vertices_.size() > firstVertex + 1 &&
           IsSamePixel(vertices_[firstVertex], vertices_.back().position)) {
        vertices_.pop_back();
    }
    int count = static_cast<int>(vertices_.size() - firstVertex);
    // Too few distinct corners are left for a triangle, so the vertices go again, and so does a
    // run opened just for them.
    if (count < 3) {
        vertices_.resize(firstVertex);
        if (run.vertexCount == 0) {
            runs_.pop_back();
        }
        return;
    }
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i);
        indices_.push_back(first + i + 1);
    }
    run.vertexCount += static_cast<std::size_t>(count);
    run.indexCount = indices_.size() - run.firstIndex;
}

void FrameGeometry::Submit(DrawTarget& target) const {
    for (const Run& run : runs_) {
        target.DrawTriangles(run.image, std::span(vertices_).subspan(run.firstVertex, run.vertexCount),
                             std::span(indices_).subspan(run.firstIndex, run.indexCount));
    }
}

}  // namespace engine

#pragma once

#include "platform/render/DrawTarget.h"

#include <cstddef>

namespace engine {

// Draws nothing but keeps count, for logic tests and for measuring the renderer's own work.
class NullDrawTarget final : public DrawTarget {
public:
    struct Counts {
        std::size_t clears = 0;
        std::size_t drawCalls = 0;
        std::size_t triangles = 0;
        std::size_t vertices = 0;
        std::size_t texturedTriangles = 0;
    };

    explicit NullDrawTarget(glm::ivec2 pixelSize) : pixelSize_(pixelSize) {}

    glm::ivec2 PixelSize() const override { return pixelSize_; }
    void SetPixelSize(glm::ivec2 pixelSize) { pixelSize_ = pixelSize; }
    void Clear(Color color) override;
    void DrawTriangles(const SpriteImage* image, std::span<const DrawVertex> vertices,
                       std::span<const int> indices) override;

    const Counts& Totals() const { return counts_; }
    void ResetCounts() { counts_ = {}; }

private:
    glm::ivec2 pixelSize_;
    Counts counts_;
};

}  // namespace engine

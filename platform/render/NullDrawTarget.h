/*
 * Stands in for a real draw target: it accepts the whole drawing interface and turns the drawing
 * calls into running counters. To measure something, call ResetCounts, draw, then read Totals. The
 * pixel size and clip are kept only to be handed back, and neither changes what is counted.
 */
#pragma once

#include "platform/render/DrawTarget.h"

#include <cstddef>

namespace engine {

// Draws nothing but keeps count, for logic tests and for measuring the renderer's own work.
class NullDrawTarget final : public DrawTarget {
public:
    // Sums since construction or the last ResetCounts, not per frame: two frames of 10 draw calls
    // read as 20.
    struct Counts {
        std::size_t clears = 0;
        std::size_t drawCalls = 0;  // the scene's
        std::size_t triangles = 0;
        std::size_t vertices = 0;
        std::size_t texturedTriangles = 0;
        std::size_t uiCalls = 0;  // geometry, copies and fills
    };

    explicit NullDrawTarget(glm::ivec2 pixelSize) : pixelSize_(pixelSize) {}

    glm::ivec2 PixelSize() const override { return pixelSize_; }
    void SetPixelSize(glm::ivec2 pixelSize) { pixelSize_ = pixelSize; }
    void Clear(Color color) override;
    void DrawTriangles(const SpriteImage* image, std::span<const DrawVertex> vertices,
                       std::span<const int> indices) override;

    std::unique_ptr<DrawTexture> MakeTexture(const PixelView& pixels, TextureSampling sampling) override;
    void DrawGeometry(const DrawTexture* texture, std::span<const DrawVertex> vertices,
                      std::span<const int> indices) override;
    void Copy(const DrawTexture& texture, const PixelRect* from, const PixelRect& to, Rgba8 tint,
              bool replace) override;
    void Fill(const PixelRect& rect, Rgba8 color) override;
    // Stored as given; drawing outside the clip is still counted.
    void SetClip(const std::optional<PixelRect>& clip) override { clip_ = clip; }
    std::optional<PixelRect> Clip() const override { return clip_; }
    bool PrefersCopies() const override { return false; }

    // Refers to the live counters, so copy it to compare before and after.
    const Counts& Totals() const { return counts_; }
    void ResetCounts() { counts_ = {}; }

private:
    glm::ivec2 pixelSize_;
    Counts counts_;
    std::optional<PixelRect> clip_;
};

}  // namespace engine

/*
 * Turns one sprite and a target rectangle into textured quads, either nine-sliced or tiled.
 * Slicing cuts each axis on its own with CutAxis and then pairs the cuts into a 3 x 3 grid; tiling
 * walks the target in steps of one scaled sprite. Both append to the caller's vector and leave
 * what is already in it, so several sprites can share one list.
 */
#include "platform/ui/SpriteSlicing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Splits one axis into [start border, centre, end border] on both the texture and the target.
struct AxisCuts {
    // Slice i runs from cut i to cut i + 1, in texture pixels here and in screen pixels in
    // `target`.
    std::array<float, 4> source;
    std::array<float, 4> target;
};

AxisCuts CutAxis(float targetStart, float targetLength, float textureLength, float borderStart,
                 float borderEnd, float pixelsPerSpritePixel) {
    float shownStart = borderStart * pixelsPerSpritePixel;
    float shownEnd = borderEnd * pixelsPerSpritePixel;
    const float shownBoth = shownStart + shownEnd;
    // Borders of 20 and 30 on a length of 25 shrink by 0.5 to 10 and 15, which leaves a centre of
    // zero length. The second test keeps the division away from zero.
    if (shownBoth > targetLength && shownBoth > 0.0f) {
        const float shrink = targetLength / shownBoth;
        shownStart *= shrink;
        shownEnd *= shrink;
    }
    // The source cuts keep the full borders even when the shown ones shrank, so a border is
    // squeezed, not cropped.
    return AxisCuts{
        {0.0f, borderStart, textureLength - borderEnd, textureLength},
        {targetStart, targetStart + shownStart, targetStart + targetLength - shownEnd,
         targetStart + targetLength},
    };
}

}  // namespace

void AppendSlicedQuads(const UiRect& target, glm::vec2 textureSize, const SliceBorders& borders,
                       float pixelsPerSpritePixel, std::vector<SpriteQuad>& quads) {
    // Screen and texture rows both run top to bottom, so the top border comes first on y.
    const AxisCuts xs = CutAxis(target.min.x, target.size.x, textureSize.x, borders.left, borders.right,
                                pixelsPerSpritePixel);
    const AxisCuts ys = CutAxis(target.min.y, target.size.y, textureSize.y, borders.top, borders.bottom,
                                pixelsPerSpritePixel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const UiRect source{
                {xs.source[column], ys.source[row]},
                {xs.source[column + 1] - xs.source[column], ys.source[row + 1] - ys.source[row]}};
            const UiRect shown{
                {xs.target[column], ys.target[row]},
                {xs.target[column + 1] - xs.target[column], ys.target[row + 1] - ys.target[row]}};
            // A missing border gives a slice of no size, which is skipped.
            if (!source.Empty() && !shown.Empty()) {
                quads.push_back(SpriteQuad{source, shown});
            }
        }
    }
}

void AppendTiledQuads(const UiRect& target, glm::vec2 textureSize, float pixelsPerSpritePixel,
                      std::vector<SpriteQuad>& quads) {
    const glm::vec2 tile = textureSize * pixelsPerSpritePixel;
    // A tile without size would divide by zero below and never advance the loops.
    if (target.Empty() || tile.x <= 0.0f || tile.y <= 0.0f) {
        return;
    }
    const float columns = std::ceil(target.size.x / tile.x);
    const float rows = std::ceil(target.size.y / tile.y);
    // Compared as floats, so a huge count can't overflow an int. A 1000 x 1000 target with 10
    // pixel tiles needs 10,000, over the limit, and gets one stretched quad.
    if (columns * rows > static_cast<float>(kMaxTiles)) {
        quads.push_back(SpriteQuad{UiRect{{0.0f, 0.0f}, textureSize}, target});
        return;
    }
    for (float y = 0.0f; y < target.size.y; y += tile.y) {
        const float shownHeight = std::min(tile.y, target.size.y - y);
        for (float x = 0.0f; x < target.size.x; x += tile.x) {
            // With 32 pixel tiles on a width of 80, columns start at 0, 32 and 64; the last shows
            // 16 pixels and takes half the texture's width.
            const float shownWidth = std::min(tile.x, target.size.x - x);
            const UiRect source{{0.0f, 0.0f},
                                {textureSize.x * shownWidth / tile.x, textureSize.y * shownHeight / tile.y}};
            quads.push_back(
                SpriteQuad{source, UiRect{target.min + glm::vec2(x, y), {shownWidth, shownHeight}}});
        }
    }
}

}  // namespace engine

#pragma once

#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

// The fixed edges of a nine-slice sprite, in sprite pixels: they keep their size while the
// centre stretches, so a panel's rounded corners look the same on a small tip and a big dialog.
struct SliceBorders {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool Any() const { return left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f; }
    friend bool operator==(const SliceBorders&, const SliceBorders&) = default;
};

// One textured quad: `source` in texture pixels, `target` in screen pixels (both y down, `min`
// is the upper-left corner).
struct SpriteQuad {
    UiRect source;
    UiRect target;
};

// Nine quads (fewer where a border or the centre is empty). `pixelsPerSpritePixel` is how many
// screen pixels one sprite pixel of a border covers. When the target is too small for both
// borders of an axis, they shrink in proportion and the centre vanishes.
void AppendSlicedQuads(const UiRect& target, glm::vec2 textureSize, const SliceBorders& borders,
                       float pixelsPerSpritePixel, std::vector<SpriteQuad>& quads);

// The sprite repeated at its own size from the upper-left corner; the last row and column are
// cut (with the matching part of the texture). Past kMaxTiles the sprite is stretched instead.
void AppendTiledQuads(const UiRect& target, glm::vec2 textureSize, float pixelsPerSpritePixel,
                      std::vector<SpriteQuad>& quads);

inline constexpr int kMaxTiles = 4096;

}  // namespace engine

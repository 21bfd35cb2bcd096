/*
 * Draws a sprite, or a flat tinted rectangle when there is none, into the object's screen
 * rectangle. The setters choose the sprite and its slice borders; Paint turns them into quads,
 * each pairing a part of the texture with a part of the screen, and hands these to the painter in
 * one call.
 */
#include "platform/ui/Image.h"

#include "platform/render/SpriteCache.h"
#include "platform/ui/SpriteBorders.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiTree.h"

#include <algorithm>

namespace engine {

std::optional<ImageDrawMode> ImageDrawModeFromName(std::string_view name) {
    if (name == "simple") {
        return ImageDrawMode::Simple;
    }
    if (name == "sliced") {
        return ImageDrawMode::Sliced;
    }
    if (name == "tiled") {
        return ImageDrawMode::Tiled;
    }
    return std::nullopt;
}

// An empty path clears the sprite and counts as success. A failed load returns false but keeps the
// path, so SpritePath still tells what was asked for.
bool Image::SetSpritePath(std::string_view resourcePath) {
    spritePath_ = std::string(resourcePath);
    if (resourcePath.empty()) {
        sprite_.reset();
        return true;
    }
    sprite_ = SpriteCache::Load(resourcePath);
    borders_ = ManifestSliceBorders(resourcePath).value_or(SliceBorders{});
    return sprite_ != nullptr;
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite, std::optional<SliceBorders> borders) {
    sprite_ = std::move(sprite);
    // The sprite was given directly, so a path left from before would name the wrong one.
    spritePath_.clear();
    borders_ = borders.value_or(SliceBorders{});
}

void Image::Paint(UiPainter& painter, const UiBranch& branch) {
    UiRect target = branch.ScreenRect();
    const Color color = DrawnColor(branch);
    if (target.Empty() || color.a <= 0.0f) {
        return;
    }
    if (!sprite_) {
        painter.FillRect(target, color);
        return;
    }
    const SpriteImage& image = sprite_->Image();
    const glm::vec2 textureSize(image.Size());
    std::vector<SpriteQuad>& quads = painter.ScratchQuads();
    // Window pixels for one sprite pixel: 2.5 pixels per unit with a sprite scale of 2 gives 5.
    const float pixelsPerSpritePixel = branch.PixelsPerUnit() * spritePixelScale_;
    switch (drawMode_) {
        case ImageDrawMode::Sliced:
            AppendSlicedQuads(target, textureSize, borders_, pixelsPerSpritePixel, quads);
            break;
        case ImageDrawMode::Tiled:
            AppendTiledQuads(target, textureSize, pixelsPerSpritePixel, quads);
            break;
        case ImageDrawMode::Simple:
            if (preserveAspect_ && textureSize.x > 0.0f && textureSize.y > 0.0f) {
                // The smaller ratio keeps the whole sprite inside. A 100 x 50 sprite in a 200 x
                // 200 target gets a fit of 2 and is shown at 200 x 100, moved 50 down to be
                // centred.
                const float fit = std::min(target.size.x / textureSize.x, target.size.y / textureSize.y);
                const glm::vec2 shown = textureSize * fit;
                target = UiRect{target.min + (target.size - shown) * 0.5f, shown};
            }
            quads.push_back(SpriteQuad{UiRect{{0.0f, 0.0f}, textureSize}, target});
            break;
    }
    painter.DrawSpriteQuads(image, quads, color);
}

}  // namespace engine

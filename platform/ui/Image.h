#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteSlicing.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How an image fills its rectangle.
// - Simple: the sprite stretched over it (or fitted, keeping its shape, with PreserveAspect).
// - Sliced: the borders keep their size, the middle stretches.
// - Tiled: the sprite repeated at its own size.
enum class ImageDrawMode : std::uint8_t { Simple, Sliced, Tiled };

std::optional<ImageDrawMode> ImageDrawModeFromName(std::string_view name);

// A sprite (or, without one, a plain tinted rectangle) drawn in the object's rectangle.
// Catches the pointer by default.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    // Loads through the sprite cache; borders from the sprite manifest. False (nothing shown but
    // the tint) when there is no such sprite.
    bool SetSpritePath(std::string_view resourcePath);
    void SetSprite(std::shared_ptr<const Sprite> sprite, std::optional<SliceBorders> borders = std::nullopt);
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    const std::string& SpritePath() const { return spritePath_; }

    ImageDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(ImageDrawMode mode) { drawMode_ = mode; }
    const SliceBorders& Borders() const { return borders_; }
    void SetBorders(const SliceBorders& borders) { borders_ = borders; }
    // Layout units per sprite pixel for borders and tiles.
    float SpritePixelScale() const { return spritePixelScale_; }
    void SetSpritePixelScale(float scale) { spritePixelScale_ = scale; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

    void Paint(UiPainter& painter, const UiBranch& branch) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    std::string spritePath_;
    ImageDrawMode drawMode_ = ImageDrawMode::Simple;
    SliceBorders borders_;
    float spritePixelScale_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine

#pragma once

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

// How a sprite renderer covers its object: the sprite once, scaled with the object (Simple), or
// the sprite repeated at its own size over a rectangle of TiledSize() local units (Tiled). Tiles
// are laid from the one the simple sprite would be, so the pivot keeps its place, and the outer
// ones are cut at the rectangle's edges.
enum class SpriteDrawMode : std::uint8_t { Simple, Tiled };

// "simple" or "tiled".
std::optional<SpriteDrawMode> SpriteDrawModeFromName(std::string_view name);

// An axis-aligned rectangle in world units.
struct WorldBounds {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
};

// Draws a sprite on its object: tinted by its colour and by its material's "_Color". With a water
// material it draws the bottle's water instead: four layers of the material's layer colours up to
// its layer heights, clipped to the sprite's outline (see WaterBands).
class SpriteRenderer final : public Renderer2D {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The renderer's own material: changing it changes this renderer only.
    Material& GetMaterial() { return material_; }
    const Material& GetMaterial() const { return material_; }
    void SetMaterial(Material material) { material_ = std::move(material); }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // The rectangle a tiled sprite covers, in local units, placed around the pivot as the sprite
    // is placed around it.
    glm::vec2 TiledSize() const { return tiledSize_; }
    void SetTiledSize(glm::vec2 size) { tiledSize_ = size; }

    // Past this many tiles the sprite is stretched over the rectangle instead.
    static constexpr int kMaxTiles = 4096;

    // The world rectangle around the drawn sprite (empty at the object's position without one).
    WorldBounds Bounds() const;

    // Prefab values: {"sprite": "Sprites/Bottle1", "color": [1,1,1,1], "material": {...},
    //  "drawMode": "simple" | "tiled", "tiledSize": [w, h],
    //  "sortingLayer": "Default", "sortingOrder": 0, "maskInteraction": "none"}.
    void Configure(const nlohmann::ordered_json& values);

    void Draw(RenderFrame& frame) const override;

private:
    void DrawSprite(RenderFrame& frame) const;
    void DrawTiles(RenderFrame& frame) const;
    void DrawWater(RenderFrame& frame) const;
    // The tiled rectangle's lower-left and upper-right corners in local units.
    std::pair<glm::vec2, glm::vec2> TiledCorners() const;

    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    Material material_;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    glm::vec2 tiledSize_{1.0f, 1.0f};
};

}  // namespace engine

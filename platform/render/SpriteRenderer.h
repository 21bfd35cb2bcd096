#pragma once

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {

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

    // The world rectangle around the drawn sprite (empty at the object's position without one).
    WorldBounds Bounds() const;

    // Prefab values: {"sprite": "Sprites/Bottle1", "color": [1,1,1,1], "material": {...},
    //  "sortingLayer": "Default", "sortingOrder": 0, "maskInteraction": "none"}.
    void Configure(const nlohmann::ordered_json& values);

    void Draw(RenderFrame& frame) const override;

private:
    void DrawSprite(RenderFrame& frame) const;
    void DrawWater(RenderFrame& frame) const;

    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    Material material_;
};

}  // namespace engine

#pragma once

#include "platform/core/Component.h"
#include "platform/render/ActiveList.h"
#include "platform/render/Sprite.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <span>
#include <vector>

namespace engine {

// Limits where renderers with MaskInteraction::VisibleInsideMask show: to the mask sprite's
// outline (or its rectangle) as placed by the mask's transform. A mask covers the renderers
// among its parent's descendants, so a wave and its mask sit side by side under one object;
// a renderer covered by several masks shows only where all of them overlap, and one that no
// enabled mask covers does not show. The outline must
// be convex; scaling the mask (the bubbles' mask follows the water height) scales the shape.
class SpriteMask final : public Component {
public:
    SpriteMask() = default;
    explicit SpriteMask(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}
    ~SpriteMask() override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    // The object under which this mask applies; nullptr for a root mask, which covers everything.
    const SceneObject* Scope() const { return Object().Parent(); }
    // The shape's corners in world units, written to `out` (cleared first).
    void WorldShape(std::vector<glm::vec2>& out) const;

    // Prefab values: {"sprite": "Sprites/Water1"}.
    void Configure(const nlohmann::ordered_json& values);

    static std::span<SpriteMask* const> Active() { return ActiveList<SpriteMask>::All(); }

protected:
    void OnEnabled() override { ActiveList<SpriteMask>::Add(this); }
    void OnDisabled() override { ActiveList<SpriteMask>::Remove(this); }

private:
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine

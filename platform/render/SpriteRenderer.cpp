#include "platform/render/SpriteRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteCache.h"

#include <algorithm>

namespace engine {

WorldBounds SpriteRenderer::Bounds() const {
    glm::vec3 position = GetTransform().Position();
    WorldBounds bounds{{position.x, position.y}, {position.x, position.y}};
    if (!sprite_) {
        return bounds;
    }
    glm::mat4 toWorld = GetTransform().LocalToWorld();
    bool first = true;
    for (const ClipPoint& corner : sprite_->Quad()) {
        glm::vec2 world = glm::vec2(toWorld * glm::vec4(corner.position, 0.0f, 1.0f));
        bounds.min = first ? world : glm::min(bounds.min, world);
        bounds.max = first ? world : glm::max(bounds.max, world);
        first = false;
    }
    return bounds;
}

void SpriteRenderer::Configure(const nlohmann::ordered_json& values) {
    if (auto sprite = values.find("sprite"); sprite != values.end() && sprite->is_string()) {
        sprite_ = SpriteCache::Load(sprite->get<std::string>());
    }
    if (auto color = values.find("color"); color != values.end()) {
        color_ = color->get<Color>();
    }
    if (auto material = values.find("material"); material != values.end()) {
        material_ = Material::FromJson(*material);
    }
    ConfigureSorting(values);
}

void SpriteRenderer::Draw(RenderFrame& frame) const {
    if (!sprite_) {
        return;
    }
    if (material_.GetShading() == Shading::Water) {
        DrawWater(frame);
    } else {
        DrawSprite(frame);
    }
}

void SpriteRenderer::DrawSprite(RenderFrame& frame) const {
    glm::mat4 toWorld = GetTransform().LocalToWorld();
    ClipPolygon& quad = frame.Scratch();
    quad.clear();
    for (const ClipPoint& corner : sprite_->Quad()) {
        quad.push_back({glm::vec2(toWorld * glm::vec4(corner.position, 0.0f, 1.0f)), corner.uv});
    }
    Color tint = color_ * material_.GetColor(Material::ColorId());
    frame.AddPolygon(*this, &sprite_->Image(), quad, tint);
}

void SpriteRenderer::DrawWater(RenderFrame& frame) const {
    std::array<float, WaterBands::kLayerCount> tops{};
    for (int k = 0; k < WaterBands::kLayerCount; ++k) {
        tops[k] = material_.GetFloat(Material::LayerAmountId(k));
    }
    const Transform& transform = GetTransform();
    WaterBands& water = frame.Water();
    water.Build(sprite_->Outline(), transform.LocalToWorld(), transform.Position().y, tops);
    // Flat colour: the outline already gives the water its shape, and flat triangles are much
    // cheaper than textured ones where frames are drawn in software.
    for (int k = 0; k < WaterBands::kLayerCount; ++k) {
        Color layer = color_ * material_.GetColor(Material::LayerColorId(k));
        frame.AddPolygon(*this, nullptr, water.Layer(k), layer);
    }
}

}  // namespace engine

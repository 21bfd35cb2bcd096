/*
 * Turns a sprite, its tint and its material into world-space polygons and hands them to the frame.
 * Draw picks one path: water if the material's shading asks for it, whatever the draw mode, else
 * the tile grid or the single quad. Each path takes local corners through LocalToWorld first; the
 * tiled and plain ones build their quads in the frame's scratch polygon, so it is cleared before
 * each use. Bounds repeats the corner choice of the tiled and plain paths, so a change to where
 * they draw belongs there too.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteCache.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

// The match is exact and case-sensitive. Any other text gives nullopt, which Configure reads as
// "keep the present mode".
std::optional<SpriteDrawMode> SpriteDrawModeFromName(std::string_view name) {
    if (name == "simple") {
        return SpriteDrawMode::Simple;
    }
    if (name == "tiled") {
        return SpriteDrawMode::Tiled;
    }
    return std::nullopt;
}

// The pivot is a fraction of the rectangle: a pivot of (0.5, 0) with a size of (4, 2) gives
// corners (-2, 0) and (2, 2). It reads the sprite without a check, so callers make sure there is
// one first.
std::pair<glm::vec2, glm::vec2> SpriteRenderer::TiledCorners() const {
    const glm::vec2 pivot = sprite_->Settings().pivot;
    return {-pivot * tiledSize_, (glm::vec2(1.0f) - pivot) * tiledSize_};
}

WorldBounds SpriteRenderer::Bounds() const {
    glm::vec3 position = GetTransform().Position();
    WorldBounds bounds{{position.x, position.y}, {position.x, position.y}};
    if (!sprite_) {
        return bounds;
    }
    std::array<glm::vec2, 4> corners;
    if (drawMode_ == SpriteDrawMode::Tiled) {
        const auto [low, high] = TiledCorners();
        corners = {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)};
    } else {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = sprite_->Quad()[i].position;
        }
    }
    // All four corners are transformed, not just two opposite ones, because a turned rectangle
    // reaches further out: a unit square turned by 45 degrees is about 1.41 wide.
    glm::mat4 toWorld = GetTransform().LocalToWorld();
    bool first = true;
    for (const glm::vec2& corner : corners) {
        glm::vec2 world = glm::vec2(toWorld * glm::vec4(corner, 0.0f, 1.0f));
        // The first corner replaces the starting value instead of joining it. Otherwise the
        // object's position would widen the bounds whenever the pivot lies outside the sprite.
        bounds.min = first ? world : glm::min(bounds.min, world);
        bounds.max = first ? world : glm::max(bounds.max, world);
        first = false;
    }
    return bounds;
}

// A key that is absent leaves its field as it was, so this can be applied over values already set.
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
    if (auto mode = values.find("drawMode"); mode != values.end() && mode->is_string()) {
        // An unknown mode name falls back to the current mode, not to Simple.
        drawMode_ = SpriteDrawModeFromName(mode->get<std::string>()).value_or(drawMode_);
    }
    if (auto size = values.find("tiledSize"); size != values.end() && size->is_array() && size->size() == 2) {
        tiledSize_ = {size->at(0).get<float>(), size->at(1).get<float>()};
    }
    ConfigureSorting(values);
}

void SpriteRenderer::Draw(RenderFrame& frame) const {
    if (!sprite_) {
        return;
    }
    if (material_.GetShading() == Shading::Water) {
        DrawWater(frame);
    } else if (drawMode_ == SpriteDrawMode::Tiled) {
        DrawTiles(frame);
    } else {
        DrawSprite(frame);
    }
}

void SpriteRenderer::DrawTiles(RenderFrame& frame) const {
    const glm::vec2 tile = sprite_->SizeInUnits();
    const auto [low, high] = TiledCorners();
    // A tile without width or height would divide by zero below, and an empty rectangle has
    // nothing to cover.
    if (tile.x <= 0.0f || tile.y <= 0.0f || high.x <= low.x || high.y <= low.y) {
        return;
    }
    // The tile the simple sprite would be is tile (0, 0); its lower-left corner is the grid's origin.
    const glm::vec2 origin = sprite_->Quad()[0].position;
    // Whole tile indices around the rectangle, `last` excluded. With tiles 1 wide, an origin at
    // -0.5 and a rectangle from -2 to 2, first is floor(-1.5) = -2 and last is ceil(2.5) = 3: five
    // columns, the outer two cut to half.
    const glm::vec2 first = glm::floor((low - origin) / tile);
    const glm::vec2 last = glm::ceil((high - origin) / tile);
    const glm::vec2 count = last - first;
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    const Color tint = color_ * material_.GetColor(Material::ColorId());
    // Takes the lower-left and upper-right corners with the texture coordinates at each, and goes
    // round the rectangle from the lower left.
    auto addRectangle = [&](glm::vec2 from, glm::vec2 to, glm::vec2 uvFrom, glm::vec2 uvTo) {
        // Renderers refuse texture coordinates a rounding error outside the texture.
        uvFrom = glm::clamp(uvFrom, 0.0f, 1.0f);
        uvTo = glm::clamp(uvTo, 0.0f, 1.0f);
        ClipPolygon& quad = frame.Scratch();
        quad.clear();
        const std::array<ClipPoint, 4> corners{
            ClipPoint{from, uvFrom}, ClipPoint{{to.x, from.y}, {uvTo.x, uvFrom.y}}, ClipPoint{to, uvTo},
            ClipPoint{{from.x, to.y}, {uvFrom.x, uvTo.y}}};
        for (const ClipPoint& corner : corners) {
            quad.push_back({glm::vec2(toWorld * glm::vec4(corner.position, 0.0f, 1.0f)), corner.uv});
        }
        frame.AddPolygon(*this, &sprite_->Image(), quad, tint);
    };
    // The count includes the cut tiles. A grid of 64 by 64 is exactly 4096 and is still tiled; 65
    // by 64 is 4160 and becomes one quad with the whole texture on it.
    if (count.x * count.y > static_cast<float>(kMaxTiles)) {
        addRectangle(low, high, {0.0f, 1.0f}, {1.0f, 0.0f});
        return;
    }
    // Texture rows run top down: v is 1 at a tile's lower edge and 0 at its upper one.
    for (float row = first.y; row < last.y; row += 1.0f) {
        const float tileLow = origin.y + row * tile.y;
        const float from = std::max(low.y, tileLow);
        const float to = std::min(high.y, tileLow + tile.y);
        // A cut tile shows only the matching part of the texture. For a tile from -2.5 to -1.5 cut
        // at -2, v runs from 0.5 to 0, the upper half of the picture.
        const glm::vec2 v{1.0f - (from - tileLow) / tile.y, 1.0f - (to - tileLow) / tile.y};
        for (float column = first.x; column < last.x; column += 1.0f) {
            const float tileLeft = origin.x + column * tile.x;
            const float left = std::max(low.x, tileLeft);
            const float right = std::min(high.x, tileLeft + tile.x);
            const glm::vec2 u{(left - tileLeft) / tile.x, (right - tileLeft) / tile.x};
            // Rounding in the floor and ceil can add an outer row or column with no extent inside
            // the rectangle; it is dropped here.
            if (right > left && to > from) {
                addRectangle({left, from}, {right, to}, {u.x, v.x}, {u.y, v.y});
            }
        }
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

// Layer heights are world units above the object's y, so turning or scaling the object moves the
// outline but not the heights.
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

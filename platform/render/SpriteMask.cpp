/*
 * Turns a mask sprite's outline into world-space corners and loads that sprite from prefab values.
 */
#include "platform/render/SpriteMask.h"

#include "platform/render/SpriteCache.h"

namespace engine {

SpriteMask::~SpriteMask() {
    ActiveList<SpriteMask>::Remove(this);
}

void SpriteMask::WorldShape(std::vector<glm::vec2>& out) const {
    out.clear();
    if (!sprite_) {
        return;
    }
    glm::mat4 toWorld = GetTransform().LocalToWorld();
    for (const ClipPoint& corner : sprite_->Outline()) {
        // The w of 1 lets the transform's translation apply; z is dropped, leaving a flat shape.
        glm::vec4 world = toWorld * glm::vec4(corner.position, 0.0f, 1.0f);
        out.emplace_back(world.x, world.y);
    }
}

void SpriteMask::Configure(const nlohmann::ordered_json& values) {
    if (auto sprite = values.find("sprite"); sprite != values.end() && sprite->is_string()) {
        // A failed load stores null, after which WorldShape yields no corners.
        sprite_ = SpriteCache::Load(sprite->get<std::string>());
    }
}

}  // namespace engine

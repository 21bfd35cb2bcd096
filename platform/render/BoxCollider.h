#pragma once

#include "platform/core/Component.h"
#include "platform/render/ActiveList.h"
#include "platform/render/BoxHit.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <span>

namespace engine {

// A box around its object for taps to hit: `center` and `size` in the object's local units,
// turned and scaled with the object.
class BoxCollider final : public Component {
public:
    BoxCollider() = default;
    BoxCollider(glm::vec3 center, glm::vec3 size) : box_{center, size} {}
    ~BoxCollider() override;

    glm::vec3 Center() const { return box_.center; }
    void SetCenter(glm::vec3 center) { box_.center = center; }
    glm::vec3 Size() const { return box_.size; }
    void SetSize(glm::vec3 size) { box_.size = size; }

    // Distance along the ray to the box, or nothing when it misses.
    std::optional<float> Intersect(const Ray& ray) const;

    // Prefab values: {"center": [0, 0, 0], "size": [0.9, 3.2, 0.2]}.
    void Configure(const nlohmann::ordered_json& values);

    static std::span<BoxCollider* const> Active() { return ActiveList<BoxCollider>::All(); }

protected:
    void OnEnabled() override { ActiveList<BoxCollider>::Add(this); }
    void OnDisabled() override { ActiveList<BoxCollider>::Remove(this); }

private:
    LocalBox box_;
};

struct RayHit {
    BoxCollider* collider = nullptr;
    float distance = 0.0f;
    glm::vec3 point{0.0f};
};

// The nearest enabled collider on an active object that the ray meets within `maxDistance`.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace engine

/*
 * Finds which box a ray meets first. Enabling a collider puts it in a shared active list; CastRay
 * walks that list, and Intersect tests each box with its object's current transform.
 */
#include "platform/render/BoxCollider.h"

#include "platform/core/SceneObject.h"

namespace engine {
namespace {

glm::vec3 ReadVector(const nlohmann::ordered_json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>(),
            json.size() > 2 ? json.at(2).get<float>() : 0.0f};
}

}  // namespace

BoxCollider::~BoxCollider() {
    // Destruction takes the collider off the list too, so CastRay cannot reach a dead pointer.
    ActiveList<BoxCollider>::Remove(this);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    return IntersectBox(ray, GetTransform().LocalToWorld(), box_);
}

void BoxCollider::Configure(const nlohmann::ordered_json& values) {
    if (auto center = values.find("center"); center != values.end()) {
        box_.center = ReadVector(*center);
    }
    if (auto size = values.find("size"); size != values.end()) {
        box_.size = ReadVector(*size);
    }
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance) {
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : BoxCollider::Active()) {
        std::optional<float> distance = collider->Intersect(ray);
        // The strict comparison keeps the earlier collider on a tie: for distances 5, 3, 3 the
        // second is returned.
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{collider, *distance, ray.PointAt(*distance)};
        }
    }
    return nearest;
}

}  // namespace engine

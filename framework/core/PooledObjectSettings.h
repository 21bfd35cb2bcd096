#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace corvane {

// How a copy is prepared when a pool hands it out; each value is applied only when its flag is set.
class PooledObjectSettings {
public:
    PooledObjectSettings(bool activate, bool useActiveOnHierarchy)
        : activate_(activate), useActiveOnHierarchy_(useActiveOnHierarchy) {}

    // Setters return the settings, so that a request reads as one expression.
    PooledObjectSettings& SetPosition(glm::vec3 position) {
        position_ = position;
        applyPosition_ = true;
        return *this;
    }
    PooledObjectSettings& SetLocalPosition(glm::vec3 localPosition) {
        localPosition_ = localPosition;
        applyLocalPosition_ = true;
        return *this;
    }
    PooledObjectSettings& SetEulerRotation(glm::vec3 eulerRotation) {
        eulerRotation_ = eulerRotation;
        applyEulerRotation_ = true;
        return *this;
    }
    PooledObjectSettings& SetLocalScale(glm::vec3 localScale) {
        localScale_ = localScale;
        applyLocalScale_ = true;
        return *this;
    }
    PooledObjectSettings& SetParrent(engine::SceneObject* parrent) {
        parrent_ = parrent;
        applyParrent_ = true;
        return *this;
    }

    bool Activate() const { return activate_; }
    // A copy counts as in use when it is active in the hierarchy rather than by its own flag.
    bool UseActiveOnHierarchy() const { return useActiveOnHierarchy_; }
    glm::vec3 Position() const { return position_; }
    bool ApplyPosition() const { return applyPosition_; }
    glm::vec3 LocalPosition() const { return localPosition_; }
    bool ApplyLocalPosition() const { return applyLocalPosition_; }
    glm::vec3 EulerRotation() const { return eulerRotation_; }
    bool ApplyEulerRotation() const { return applyEulerRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    bool ApplyLocalScale() const { return applyLocalScale_; }
    engine::SceneObject* Parrent() const { return parrent_.Get(); }
    bool ApplyParrent() const { return applyParrent_; }

private:
    bool activate_;
    bool useActiveOnHierarchy_;
    glm::vec3 position_{0.0f};
    bool applyPosition_ = false;
    glm::vec3 localPosition_{0.0f};
    bool applyLocalPosition_ = false;
    glm::vec3 eulerRotation_{0.0f};
    bool applyEulerRotation_ = false;
    glm::vec3 localScale_{1.0f};
    bool applyLocalScale_ = false;
    engine::Ref<engine::SceneObject> parrent_;
    bool applyParrent_ = false;
};

}  // namespace corvane

#pragma once

#include <glm/glm.hpp>

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent. Rotation is a turn about z in degrees (the
// game is flat); the full Euler triple is kept so that what was written reads back, but only z
// takes part in placement. World values are derived through the parents on every read.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position) { localPosition_ = position; }
    glm::vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(glm::vec3 degrees) { localEuler_ = degrees; }
    float LocalRotationZ() const { return localEuler_.z; }
    void SetLocalRotationZ(float degrees) { localEuler_.z = degrees; }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale) { localScale_ = scale; }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 worldPosition);
    // x and y are this transform's own; z is the sum of the turns up the parent chain.
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 worldDegrees);
    float RotationZ() const;
    void SetRotationZ(float worldDegrees);
    // The product of the scales up the chain (what a tilted, non-uniformly scaled parent does to
    // the shape is not representable and is ignored).
    glm::vec3 Scale() const;
    void SetScale(glm::vec3 worldScale);

    void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void RotateZ(float degrees) { localEuler_.z += degrees; }
    // Turns by `degrees` about the z axis through a world point, moving the position with it.
    void RotateAround(glm::vec3 worldPivot, float degrees);

    glm::vec3 TransformPoint(glm::vec3 localPoint) const;
    glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::mat4 LocalMatrix() const;

    SceneObject& Object() const { return owner_; }
    const Transform* Parent() const;

private:
    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::vec3 localEuler_{0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine

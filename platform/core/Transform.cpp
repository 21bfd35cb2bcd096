/*
 * Composes an object's placement with that of its ancestors, climbing the parent chain recursively
 * on every call and caching nothing. World getters combine the parent's result with a local field;
 * world setters solve the same relation backwards and store only the local value, so later moves
 * of a parent carry the object along. Positions go through full matrices, while turns are added
 * and scales multiplied up the chain.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"

namespace engine {

const Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    // A point is scaled first, then turned, then moved. With position (5,0,0), a turn of 90 and
    // scale 2, the point (1,0,0) becomes (2,0,0), then (0,2,0), then (5,2,0).
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition_);
    matrix = glm::rotate(matrix, glm::radians(localEuler_.z), glm::vec3(0, 0, 1));
    return glm::scale(matrix, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
    return glm::vec3(LocalToWorld() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
    return glm::vec3(WorldToLocal() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 worldPosition) {
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::RotationZ() const {
    const Transform* parent = Parent();
    return parent ? parent->RotationZ() + localEuler_.z : localEuler_.z;
}

void Transform::SetRotationZ(float worldDegrees) {
    const Transform* parent = Parent();
    // Under a parent turned by 30, asking for 90 stores 60; angles are not wrapped into a range.
    localEuler_.z = parent ? worldDegrees - parent->RotationZ() : worldDegrees;
}

glm::vec3 Transform::EulerAngles() const {
    return {localEuler_.x, localEuler_.y, RotationZ()};
}

void Transform::SetEulerAngles(glm::vec3 worldDegrees) {
    localEuler_.x = worldDegrees.x;
    localEuler_.y = worldDegrees.y;
    SetRotationZ(worldDegrees.z);
}

glm::vec3 Transform::Scale() const {
    const Transform* parent = Parent();
    return parent ? parent->Scale() * localScale_ : localScale_;
}

void Transform::SetScale(glm::vec3 worldScale) {
    const Transform* parent = Parent();
    if (!parent) {
        localScale_ = worldScale;
        return;
    }
    glm::vec3 parentScale = parent->Scale();
    for (int axis = 0; axis < 3; ++axis) {
        // A collapsed parent axis cannot be undone; keep the local value there.
        if (parentScale[axis] != 0.0f) {
            // A world scale of 6 under a parent scale of 2 stores 3.
            localScale_[axis] = worldScale[axis] / parentScale[axis];
        }
    }
}

void Transform::RotateAround(glm::vec3 worldPivot, float degrees) {
    glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 0, 1));
    glm::vec3 offset = Position() - worldPivot;
    // The point (3,0,0) turned by 90 about (1,0,0) has offset (2,0,0), which becomes (0,2,0), so
    // it lands on (1,2,0).
    SetPosition(worldPivot + glm::vec3(turn * glm::vec4(offset, 0.0f)));
    // World turns are sums, so adding to the local angle turns the world angle equally.
    localEuler_.z += degrees;
}

}  // namespace engine

#pragma once

// Tween bindings of the engine's scene objects, so the typed helpers take them directly:
//   Tweens::MoveTo(bottle, pourPosition, 0.5f);              world position of a SceneObject
//   Tweens::MoveTo(button.GetTransform(), {-w, 0, 0}, 1.0f); local position of its Transform
// Every tween made this way is keyed by the scene object (Tweens::KillTarget(&object) stops them
// all) and stops quietly once the object is destroyed.

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenBinding.h"

namespace engine {

// Keyed by the object, alive for as long as the object is.
inline TweenTarget TweenTargetOf(const SceneObject& object) {
    return TweenTarget::Anchored(&object, object.LifeAnchor(), [](const void* record) {
        return static_cast<const detail::Anchor<SceneObject>*>(record)->target != nullptr;
    });
}

// Keyed by the component's object, alive for as long as the component is.
inline TweenTarget TweenTargetOf(const Component& component) {
    return TweenTarget::Anchored(&component.Object(), component.LifeAnchor(), [](const void* record) {
        return static_cast<const detail::Anchor<Component>*>(record)->target != nullptr;
    });
}

// World position and turn, local scale: how the board places bottles, spouts and caps.
template <>
struct TweenBinding<SceneObject> {
    static TweenTarget Target(SceneObject& object) { return TweenTargetOf(object); }
    static Vec3Access Position(SceneObject& object) {
        Transform* transform = &object.GetTransform();
        return {[transform] { return transform->Position(); },
                [transform](const glm::vec3& value) { transform->SetPosition(value); }};
    }
    static Vec3Access Rotation(SceneObject& object) {
        Transform* transform = &object.GetTransform();
        return {[transform] { return transform->EulerAngles(); },
                [transform](const glm::vec3& value) { transform->SetEulerAngles(value); }};
    }
    static Vec3Access Scale(SceneObject& object) {
        Transform* transform = &object.GetTransform();
        return {[transform] { return transform->LocalScale(); },
                [transform](const glm::vec3& value) { transform->SetLocalScale(value); }};
    }
};

// Everything relative to the parent: buttons sliding aside within their panel.
template <>
struct TweenBinding<Transform> {
    static TweenTarget Target(Transform& transform) { return TweenTargetOf(transform.Object()); }
    static Vec3Access Position(Transform& transform) {
        Transform* t = &transform;
        return {[t] { return t->LocalPosition(); },
                [t](const glm::vec3& value) { t->SetLocalPosition(value); }};
    }
    static Vec3Access Rotation(Transform& transform) {
        Transform* t = &transform;
        return {[t] { return t->LocalEulerAngles(); },
                [t](const glm::vec3& value) { t->SetLocalEulerAngles(value); }};
    }
    static Vec3Access Scale(Transform& transform) {
        Transform* t = &transform;
        return {[t] { return t->LocalScale(); }, [t](const glm::vec3& value) { t->SetLocalScale(value); }};
    }
};

}  // namespace engine

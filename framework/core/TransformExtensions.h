#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace corvane {

class TransformExtensions {
public:
    // The T on the transform's object, added first if the object has none.
    template <typename T>
    static T& GetOrAddComponent(engine::Transform& transform);
};

template <typename T>
T& TransformExtensions::GetOrAddComponent(engine::Transform& transform) {
    engine::SceneObject& object = transform.Object();
    if (T* existing = object.GetComponent<T>()) {
        return *existing;
    }
    return object.AddComponent<T>();
}

}  // namespace corvane

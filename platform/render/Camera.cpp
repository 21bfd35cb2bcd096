/*
 * Describes what a camera sees and picks the main one. View builds a new OrthoView on each call
 * from the object's position, the camera's size and one screen size shared by all cameras, so a
 * change to any of them shows in the next call.
 */
#include "platform/render/Camera.h"

#include "platform/core/SceneObject.h"

namespace engine {
namespace {

glm::ivec2& ScreenPixels() {
    static glm::ivec2 pixels{540, 960};
    return pixels;
}

}  // namespace

Camera::~Camera() {
    ActiveList<Camera>::Remove(this);
}

OrthoView Camera::View() const {
    OrthoView view;
    view.position = GetTransform().Position();
    view.orthoSize = orthographicSize_;
    view.pixelSize = glm::vec2(ScreenSize());
    return view;
}

void Camera::Configure(const nlohmann::ordered_json& values) {
    // Keys that are absent leave the current values as they are.
    orthographicSize_ = values.value("orthographicSize", orthographicSize_);
    if (auto color = values.find("backgroundColor"); color != values.end()) {
        backgroundColor_ = color->get<Color>();
    }
    clearsBackground_ = values.value("clear", clearsBackground_);
    depth_ = values.value("depth", depth_);
    isMain_ = values.value("main", isMain_);
}

Camera* Camera::Main() {
    std::span<Camera* const> cameras = Active();
    for (Camera* camera : cameras) {
        // Cameras start out marked main, so with several marked the first in the list wins.
        if (camera->isMain_) {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

glm::ivec2 Camera::ScreenSize() {
    return ScreenPixels();
}

void Camera::SetScreenSize(glm::ivec2 pixels) {
    if (pixels.x > 0 && pixels.y > 0) {
        ScreenPixels() = pixels;
    }
}

}  // namespace engine

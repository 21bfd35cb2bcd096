#pragma once

#include <string_view>

#include "framework/core/Singleton.h"
#include "platform/render/Camera.h"

namespace game {

// The board's camera: taps are cast through it and the layout fits its size to the board.
class CameraController : public corvane::Singleton<CameraController> {
public:
    static constexpr std::string_view kTypeName = "CameraController";

    // The camera of the CameraController object, taken when it is created; nullptr before.
    static engine::Camera* MainCamera() { return mainCamera_.Get(); }
    static void SetMainCamera(engine::Camera* camera) { mainCamera_ = camera; }

protected:
    void OnCreated() override;

private:
    static inline engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game

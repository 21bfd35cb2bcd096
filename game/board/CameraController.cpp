/*
 * Registers its object's camera as main camera; without one, nothing changes.
 */
#include "game/board/CameraController.h"

namespace game {

void CameraController::OnCreated() {
    if (auto* camera = GetComponent<engine::Camera>()) {
        mainCamera_ = camera;
    }
}

}  // namespace game

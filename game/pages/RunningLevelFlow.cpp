/*
 * Searches for an existing GameController and treats one already marked for destruction as absent.
 */
#include "game/pages/RunningLevelFlow.h"

#include "game/flow/GameController.h"
#include "platform/core/Scene.h"

namespace game {

GameController* RunningLevelFlow() {
    GameController* controller = engine::Scenes::FindComponent<GameController>();
    return controller && !controller->IsDestroyRequested() ? controller : nullptr;
}

}  // namespace game

#include "game/board/PourMoveStepper.h"

#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"

namespace game {

void PourMoveStepper::PlayToEnd(BottleController& giver, float frameSeconds) {
    BottleController* receiver = giver.PourTarget();
    if (!receiver) {
        return;
    }
    giver.BeginPouring();
    while (giver.PourFrame(frameSeconds)) {
    }
    giver.EndTransfer();
    giver.BeginMoveBack();
    giver.FinishMoveBack();
    BottlesManager::EndOfMoveSettle(*receiver);
    BottlesManager::EndOfMoveCheck();
}

}  // namespace game

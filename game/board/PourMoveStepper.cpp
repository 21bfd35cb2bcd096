#include "game/board/PourMoveStepper.h"

#include "game/board/BottleController.h"
#include "game/board/PourSteps.h"

namespace game {

void PourMoveStepper::PlayToEnd(BottleController& giver, float frameSeconds) {
    BottleController* receiver = giver.PourTarget();
    if (!receiver) {
        return;
    }
    for (PourStep step : PourSteps) {
        giver.TakePourStep(step, *receiver);
        // What streams after a step runs dry before the next one, as it would frame by frame.
        while (giver.StreamFrame(frameSeconds)) {
        }
    }
}

}  // namespace game

#pragma once

namespace game {

// One undo entry: Amount whole units of ColorIndex went from the bottle at board position Source
// to the one at Target. Positions stay valid for the level: bottles only join at the end.
struct BottleMoveData {
    int Source = 0;
    int Target = 0;
    int ColorIndex = 0;
    float Amount = 0.0f;
};

}  // namespace game

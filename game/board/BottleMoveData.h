#pragma once

namespace game {

class BottleController;

// One undo entry: Amount whole units of ColorIndex went from Source to Target.
struct BottleMoveData {
    BottleController* Source = nullptr;
    BottleController* Target = nullptr;
    int ColorIndex = 0;
    float Amount = 0.0f;
};

}  // namespace game

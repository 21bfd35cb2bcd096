#pragma once

#include <cstdint>

namespace game {

enum class BottleState : std::int32_t {
    Idle = 0,
    PourIn = 1,    // receiving one or more pours
    MoveTo = 2,    // travelling to its target and tilting
    PourOut = 3,   // pouring
    MoveBack = 4,  // returning to its place
};

}  // namespace game

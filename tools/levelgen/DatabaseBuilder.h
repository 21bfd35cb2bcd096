#pragma once

#include <cstdint>

#include "game/board/model/PuzzleDatabase.h"

namespace levelgen {

struct BuildOptions {
    std::uint64_t seed = 1;
    int normalLevels = 500;
    int challengeLevels = 60;
    int normalChallengeLevels = 15;
    int threads = 2;
};

// The complete puzzle database: levels generated from the seed (each proven solvable and timed
// from its fewest-move solution), the palette, the catalogues and the reward tables. The same seed
// and counts give the same database.
game::PuzzleDatabase BuildDatabase(const BuildOptions& options);

}  // namespace levelgen

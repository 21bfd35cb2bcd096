#pragma once

#include "game/board/model/LevelData.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

struct LevelShape {
    int colors = 3;  // full bottles, one per colour, 4 units of each colour
    int emptyBottles = 2;
    double fragmentation = 0.3;  // 0: colours in big blocks; 1: mostly single units
};

// A random filled board of this shape: every colour's 4 units split into blocks, the blocks
// shuffled into the bottles, runs of one colour in a bottle joined into one layer, and no bottle
// starting complete. colorIndices picks the palette entries used.
game::LevelData MakeLevel(const LevelShape& shape, const std::vector<int>& colorIndices, Rng& rng);

// Palette entries for a level of this many colours, in random order.
std::vector<int> PickColors(int colors, int paletteSize, Rng& rng);

}  // namespace levelgen

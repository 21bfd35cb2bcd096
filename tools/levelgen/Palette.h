#pragma once

#include <vector>

#include "game/board/PuzzleDatabase.h"

namespace levelgen {

// The water colours, chosen to stay apart side by side in a bottle.
std::vector<game::RgbaColor> WaterPalette();

struct PaletteSpread {
    double smallestDifference = 0.0;  // CIEDE2000
    int first = 0, second = 0;        // the closest pair
};
PaletteSpread MeasureSpread(const std::vector<game::RgbaColor>& palette);

}  // namespace levelgen

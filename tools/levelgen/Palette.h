#pragma once

#include <vector>

#include "game/board/model/PuzzleDatabase.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

// The water colours, chosen to stay apart side by side in a bottle.
std::vector<game::RgbaColor> WaterPalette();

struct PaletteSpread {
    double smallestDifference = 0.0;  // CIEDE2000
    int first = 0, second = 0;        // the closest pair
};
PaletteSpread MeasureSpread(const std::vector<game::RgbaColor>& palette);

// The tones of the default background, a lagoon that runs from pale to mid blue, top to bottom.
std::vector<game::RgbaColor> DefaultBackgroundTones();

// What the first levels may show: strong colours (CIELAB chroma at least kStarterChroma) that
// stand apart from every tone of the default background by at least kStarterBackgroundDifference.
// Pale, grey and dull entries read as an empty glass or as milk there; blues melt into the water.
inline constexpr double kStarterChroma = 45.0;
inline constexpr double kStarterBackgroundDifference = 30.0;
// Colours of one first level differ from each other by at least this (CIEDE2000).
inline constexpr double kStarterPairDifference = 35.0;
std::vector<int> StarterColors(const std::vector<game::RgbaColor>& palette);

// `count` palette entries of the starter colours, pairwise at least kStarterPairDifference apart.
// Throws when the palette has no such set.
std::vector<int> PickStarterColors(int count, const std::vector<game::RgbaColor>& palette, Rng& rng);

double Chroma(const game::RgbaColor& color);
double Difference(const game::RgbaColor& first, const game::RgbaColor& second);

}  // namespace levelgen

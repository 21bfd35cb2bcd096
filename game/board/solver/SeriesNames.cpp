/*
 * Translates level modes to the names the tools use and back.
 */
#include "game/board/solver/SeriesNames.h"

namespace game::solver {

std::string_view SeriesName(LevelMode mode) {
    switch (mode) {
        case LevelMode::Normal:
            return "normal";
        case LevelMode::Challenge:
            return "challenge";
        case LevelMode::NormalChallenge:
            return "normal-challenge";
    }
    // Fallback for a value that matches no enumerator.
    return "normal";
}

// Tries each listed mode against SeriesName, so the spellings exist once; the match is
// case-sensitive and may yield nullopt.
std::optional<LevelMode> SeriesFromName(std::string_view name) {
    for (LevelMode mode : AllLevelModes) {
        if (SeriesName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

}  // namespace game::solver

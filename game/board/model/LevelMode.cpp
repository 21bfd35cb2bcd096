/*
 * Maps a level series to the database's own list for it, returned by reference, so the database
 * must outlive its use.
 */
#include "game/board/model/LevelMode.h"

#include "game/board/model/PuzzleDatabase.h"

namespace game {

const std::vector<LevelData>& LevelsOf(const PuzzleDatabase& database, LevelMode mode) {
    switch (mode) {
        case LevelMode::Challenge:
            return database.ChallengeLevelData;
        case LevelMode::NormalChallenge:
            return database.NormalChallengeLevelData;
        case LevelMode::Normal:
            break;
    }
    return database.LevelData;
}

std::vector<LevelData>& LevelsOf(PuzzleDatabase& database, LevelMode mode) {
    // The cast to const selects the other overload; without it this function would call itself.
    // Removing const again is allowed because the database came in as non-const.
    return const_cast<std::vector<LevelData>&>(LevelsOf(static_cast<const PuzzleDatabase&>(database), mode));
}

}  // namespace game

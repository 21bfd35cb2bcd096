/*
 * Maps each level kind to its text name and back, and to the level list it stands for in a
 * database.
 */
#include "game/board/solver/LevelKind.h"

namespace game::solver {

std::string_view KindName(LevelKind kind) {
    switch (kind) {
        case LevelKind::Normal:
            return "normal";
        case LevelKind::Challenge:
            return "challenge";
        case LevelKind::NormalChallenge:
            return "normal-challenge";
    }
    // Reached only by a value outside the enumerators, which then counts as normal, just as in
    // LevelsOf.
    return "normal";
}

// Compares against KindName, so both directions share one set of spellings. The match is exact and
// case-sensitive; an unknown name gives nullopt.
std::optional<LevelKind> KindFromName(std::string_view name) {
    for (LevelKind kind : AllKinds) {
        if (KindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

const std::vector<game::LevelData>& LevelsOf(const game::PuzzleDatabase& database, LevelKind kind) {
    switch (kind) {
        case LevelKind::Challenge:
            return database.ChallengeLevelData;
        case LevelKind::NormalChallenge:
            return database.NormalChallengeLevelData;
        case LevelKind::Normal:
            break;
    }
    return database.LevelData;
}

// Reuses the const overload. Casting const away is allowed because the caller's database is itself
// non-const.
std::vector<game::LevelData>& LevelsOf(game::PuzzleDatabase& database, LevelKind kind) {
    return const_cast<std::vector<game::LevelData>&>(
        LevelsOf(static_cast<const game::PuzzleDatabase&>(database), kind));
}

}  // namespace game::solver

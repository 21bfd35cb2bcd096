/*
 * Declares the three level kinds, with lookups from kind to name, name to kind, and kind to level
 * list.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/board/PuzzleDatabase.h"

namespace game::solver {

enum class LevelKind { Normal, Challenge, NormalChallenge };

std::string_view KindName(LevelKind kind);  // "normal", "challenge", "normal-challenge"
std::optional<LevelKind> KindFromName(std::string_view name);
const std::vector<game::LevelData>& LevelsOf(const game::PuzzleDatabase& database, LevelKind kind);
std::vector<game::LevelData>& LevelsOf(game::PuzzleDatabase& database, LevelKind kind);

// KindFromName searches this array, so a new kind must be added here or its name will not be
// recognised.
inline constexpr LevelKind AllKinds[] = {LevelKind::Normal, LevelKind::Challenge, LevelKind::NormalChallenge};

}  // namespace game::solver

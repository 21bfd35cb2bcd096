#pragma once

#include <optional>
#include <string_view>

#include "game/board/model/LevelMode.h"

namespace game::solver {

// The names the level tools give the series on their command lines and in their reports:
// "normal", "challenge", "normal-challenge".
std::string_view SeriesName(LevelMode mode);
std::optional<LevelMode> SeriesFromName(std::string_view name);

}  // namespace game::solver

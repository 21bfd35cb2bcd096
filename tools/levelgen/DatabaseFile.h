#pragma once

#include <filesystem>

#include "game/board/model/PuzzleDatabase.h"

namespace levelgen {

// Reads a puzzle database file as the game reads the asset. Throws std::runtime_error naming the
// file on a missing, malformed or mistyped file.
game::PuzzleDatabase ReadDatabase(const std::filesystem::path& file);

// Writes the database with one top-level member per line and one level or catalogue entry per
// line, so a regenerated file diffs level by level.
void WriteDatabase(const game::PuzzleDatabase& database, const std::filesystem::path& file);

}  // namespace levelgen

#pragma once

#include <string>
#include <vector>

#include "game/board/model/LevelMode.h"
#include "game/board/model/PuzzleDatabase.h"
#include "game/board/solver/Solver.h"

namespace game::solver {

struct LevelVerdict {
    LevelMode mode = LevelMode::Normal;
    int index = 0;
    SolveResult result;
    std::string problem;  // empty when the level can be won
};

struct VerifyReport {
    std::vector<std::string> databaseProblems;
    std::vector<LevelVerdict> levels;  // every level, series in order, indices ascending
    std::size_t statesExplored = 0;

    bool Passed() const;
    std::vector<const LevelVerdict*> Failures() const;
};

// Solves every level of the database on up to `threads` threads and checks the database rules.
// A level fails when no solution exists, when the search ran out of its state budget, or when its
// step limit leaves no room for the fewest-move solution.
VerifyReport VerifyDatabase(const game::PuzzleDatabase& database, int threads,
                            const SolveOptions& options = {});

}  // namespace game::solver

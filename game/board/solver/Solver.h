#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/board/model/LevelData.h"
#include "game/board/solver/PackedBottle.h"

namespace game::solver {

struct Move {
    int from = 0;  // 0-based board indices
    int to = 0;
    bool operator==(const Move&) const = default;
};

// A board as the level definition lays it out: bottle i at index i.
using Board = std::vector<PackedBottle>;

// The starting board of a level (without the extra bottle). Throws std::invalid_argument when the
// definition is not whole units the solver can pack, or lays out more than
// LevelData::MaxBottleCount bottles.
Board BoardFromLevel(const LevelData& level);

bool IsSolved(const Board& board);
// Every pour the board's tap rule and pour permission allow, in board order; none on a solved board.
std::vector<Move> LegalMoves(const Board& board);
// Plays one legal move with the board's amount rule.
void ApplyMove(Board& board, Move move);

enum class SolveOutcome {
    Solved,
    Unsolvable,  // every reachable state was searched
    GaveUp,      // the state budget ran out first
};

struct SolveOptions {
    std::size_t maxStates = 6'000'000;
};

struct SolveResult {
    SolveOutcome outcome = SolveOutcome::Unsolvable;
    std::vector<Move> moves;  // a fewest-move solution when solved
    std::size_t statesExplored = 0;
    int lowerBound = 0;  // moves that no solution can do without
};

// Fewest-move solution by a 0-1 breadth-first search over canonical boards (bottles sorted, so
// identical and reordered bottles are one state). Every pour either pours a layer whole onto its
// colour, one layer less, or leaves the layer count as it is; the layers beyond one per colour
// bottle are therefore a bound the search is ordered by.
// Both throw std::invalid_argument for a board of more than LevelData::MaxBottleCount bottles.
SolveResult Solve(const LevelData& level, const SolveOptions& options = {});
SolveResult Solve(const Board& start, const SolveOptions& options = {});

}  // namespace game::solver

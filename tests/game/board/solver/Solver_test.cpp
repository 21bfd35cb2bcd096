/*
 * Checks the solver against boards with a known answer and against an independent breadth-first
 * search that shares only the board rules with it. Levels are built in memory or generated from
 * fixed seeds, packed into boards, solved, and compared by outcome and number of moves; the
 * hand-made solutions are also replayed. The remaining tests cover the ways a search can end
 * without a solution and the definitions that are refused with an exception before any search.
 */
#include "game/board/solver/Solver.h"

#include <gtest/gtest.h>

#include <limits>
#include <queue>
#include <set>

#include "tests/game/board/model/LevelBuilders.h"
#include "tools/levelgen/LevelMaker.h"

namespace game::solver {
namespace {

using game::testing::Filled;
using game::testing::Level;

// Plain breadth-first search over unsorted boards with every legal move: slow, but obviously right.
int FewestMovesByBruteForce(const LevelData& level) {
    const Board start = BoardFromLevel(level);
    // The key lists the bottle codes in board order, so two boards with the same bottles in
    // different places count as different. That costs time but keeps this search free of shortcuts
    // that could hide a mistake in the solver.
    auto key = [](const Board& board) {
        std::vector<std::uint32_t> codes;
        for (const auto& bottle : board) {
            codes.push_back(bottle.Code());
        }
        return codes;
    };
    std::set<std::vector<std::uint32_t>> seen{key(start)};
    // First in, first out means boards leave the queue in order of depth, so the first solved
    // board that is taken out has the fewest moves.
    std::queue<std::pair<Board, int>> open;
    open.emplace(start, 0);
    while (!open.empty()) {
        // The front is copied out, because pop destroys the element it came from.
        auto [board, depth] = open.front();
        open.pop();
        if (IsSolved(board)) {
            return depth;
        }
        for (const Move& move : LegalMoves(board)) {
            Board next = board;
            ApplyMove(next, move);
            // Boards are marked when queued, not when taken out, so none is queued twice. This
            // also ends the search on boards where pours can be undone and repeated for ever.
            if (seen.insert(key(next)).second) {
                open.emplace(std::move(next), depth + 1);
            }
        }
    }
    // The queue ran dry, so no board that can be reached from the start is solved.
    return -1;
}

TEST(SolverTest, SolvesSmallBoardsInTheFewestMoves) {
    struct Case {
        const char* name;
        LevelData level;
        int moves;
    };
    // The swap takes three pours: one bottle's top colour goes into the empty bottle, the other
    // bottle's top joins what was uncovered, and the colour waiting in the third bottle is poured
    // onto its match. The partial pours follow the same path with unequal amounts.
    const Case cases[] = {
        {"no bottles", Level({}, 0), 0},
        {"one pour", Level({Filled({{2, 0}}), Filled({{2, 0}})}, 0), 1},
        {"swap two colours", Level({Filled({{2, 0}, {2, 1}}), Filled({{2, 1}, {2, 0}})}, 1), 3},
        // Two layers of one colour from the definition are two layers: the bottle needs pouring.
        {"split colour", Level({Filled({{2, 4}, {2, 4}})}, 1), 2},
        {"partial pours", Level({Filled({{3, 0}, {1, 1}}), Filled({{3, 1}, {1, 0}})}, 1), 3},
    };
    for (const Case& c : cases) {
        const SolveResult result = Solve(c.level);
        ASSERT_EQ(result.outcome, SolveOutcome::Solved) << c.name;
        EXPECT_EQ(static_cast<int>(result.moves.size()), c.moves) << c.name;
        EXPECT_EQ(FewestMovesByBruteForce(c.level), c.moves) << c.name;
        // The bound may be lower than the real minimum but never above it, or it would rule out
        // the best solution.
        EXPECT_LE(result.lowerBound, c.moves) << c.name;
        // A list of the right length could still hold wrong moves, so the solution is replayed on
        // a fresh board.
        Board board = BoardFromLevel(c.level);
        for (const Move& move : result.moves) {
            ApplyMove(board, move);
        }
        EXPECT_TRUE(IsSolved(board)) << c.name;
    }
}

TEST(SolverTest, ReportsBoardsWithoutSolution) {
    // Two full bottles and no empty one: the colours add up to four units each, but there is
    // nowhere to pour.
    const LevelData stuck =
        Level({Filled({{1, 0}, {1, 1}, {1, 0}, {1, 1}}), Filled({{1, 1}, {1, 0}, {1, 1}, {1, 0}})}, 0);
    // Both bottles already hold a single colour, yet three and two units can never fill a bottle
    // of four, so the board does not count as solved.
    const LevelData oddAmount = Level({Filled({{3, 0}}), Filled({{2, 1}})}, 1);
    const LevelData noRoom = Level({Filled({{1, 0}, {3, 1}}), Filled({{1, 1}, {3, 0}})}, 0);
    for (const LevelData* level : {&stuck, &oddAmount, &noRoom}) {
        const SolveResult result = Solve(*level);
        EXPECT_EQ(result.outcome, SolveOutcome::Unsolvable);
        // An already solved board has no moves either, so callers must look at the outcome and not
        // at the empty list.
        EXPECT_TRUE(result.moves.empty());
        EXPECT_EQ(FewestMovesByBruteForce(*level), -1);
    }
}

TEST(SolverTest, GivesUpWhenTheStateBudgetRunsOut) {
    levelgen::Rng rng(7);
    const LevelData level = levelgen::MakeLevel({8, 2, 0.9}, levelgen::PickColors(8, 12, rng), rng);
    // Fifty states are too few for this board of eight colours. Running out is reported apart from
    // Unsolvable, because a search that was cut short proves nothing.
    EXPECT_EQ(Solve(level, {50}).outcome, SolveOutcome::GaveUp);
}

TEST(SolverTest, MatchesBruteForceOnRandomSmallBoards) {
    levelgen::Rng rng(2024);
    int solved = 0;
    for (int round = 0; round < 60; ++round) {
        // Two to four colours keep the boards small enough for the brute-force search; the fixed
        // seed gives the same 60 boards in each run.
        const levelgen::LevelShape shape{rng.Between(2, 4), rng.Between(1, 2), rng.Unit()};
        const LevelData level = levelgen::MakeLevel(shape, levelgen::PickColors(shape.colors, 12, rng), rng);
        const SolveResult result = Solve(level);
        const int expected = FewestMovesByBruteForce(level);
        if (expected < 0) {
            EXPECT_EQ(result.outcome, SolveOutcome::Unsolvable) << "round " << round;
        } else {
            ++solved;
            ASSERT_EQ(result.outcome, SolveOutcome::Solved) << "round " << round;
            EXPECT_EQ(static_cast<int>(result.moves.size()), expected) << "round " << round;
        }
    }
    // Makes sure that more than half of the rounds compared real solutions and not just two
    // searches agreeing that there is none.
    EXPECT_GT(solved, 30);
}

TEST(SolverTest, RejectsDefinitionsItCannotPack) {
    // The three refusals are an amount that is not whole, five units in a bottle that holds four,
    // and a count of two filled bottles where only one is described.
    EXPECT_THROW(BoardFromLevel(Level({Filled({{1.5f, 0}})}, 1)), std::invalid_argument);
    EXPECT_THROW(BoardFromLevel(Level({Filled({{3, 0}, {2, 1}})}, 1)), std::invalid_argument);
    LevelData missing = Level({Filled({{2, 0}})}, 1);
    missing.FullBottleCount = 2;
    EXPECT_THROW(BoardFromLevel(missing), std::invalid_argument);
}

// The search keeps a board in fixed arrays: a larger board is refused, never written past them.
TEST(SolverTest, RefusesBoardsLargerThanItsSearchHolds) {
    const Board tooLarge(LevelData::MaxBottleCount + 1);
    EXPECT_THROW(Solve(tooLarge), std::invalid_argument);
    // With the two filled bottles the first value comes to one more than the maximum, the second
    // would overflow an int if it were simply added, and the third is negative.
    for (const int empty : {LevelData::MaxBottleCount - 1, std::numeric_limits<int>::max(), -1}) {
        SCOPED_TRACE(empty);
        EXPECT_THROW(Solve(Level({Filled({{2, 0}}), Filled({{2, 0}})}, empty)), std::invalid_argument);
    }
    // Two filled bottles and the maximum less two make exactly the largest board, which must still
    // be accepted.
    const SolveResult largest =
        Solve(Level({Filled({{2, 0}}), Filled({{2, 0}})}, LevelData::MaxBottleCount - 2));
    EXPECT_EQ(largest.outcome, SolveOutcome::Solved);
    EXPECT_EQ(largest.moves.size(), 1u);
}

}  // namespace
}  // namespace game::solver

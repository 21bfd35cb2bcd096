// Properties of the board model and the solver on random levels: they must agree on every rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "BoardFixture.h"
#include "game/board/solver/Solver.h"
#include "tools/levelgen/LevelMaker.h"

namespace game::testing {
namespace {

using solver::Move;

class BoardPropertiesTest : public BoardTest {
protected:
    // Takes the generator by reference, so a round's draws move it on and the next round gets a
    // different level from the same seed.
    static LevelData RandomLevel(levelgen::Rng& rng) {
        // Braces evaluate their values from left to right, so the three draws keep a fixed order
        // and a seed gives the same shapes with any compiler.
        const levelgen::LevelShape shape{rng.Between(2, 6), rng.Between(1, 3), rng.Unit()};
        return levelgen::MakeLevel(shape, levelgen::PickColors(shape.colors, 12, rng), rng);
    }

    // Adds up the layers' current amounts, not the booked totals. A colour without a layer on the
    // board has no entry in the result.
    static std::map<int, float> ColorAmounts() {
        std::map<int, float> amounts;
        for (const BottleController* bottle : BottlesManager::Bottles()) {
            for (const WaterLayer& layer : bottle->Layers) {
                amounts[layer.ColorIndex] += layer.Amount;
            }
        }
        return amounts;
    }

    // The board as the solver sees it; layer amounts rounded to whole units.
    static solver::Board SolverBoard() {
        solver::Board board;
        for (const BottleController* bottle : BottlesManager::Bottles()) {
            // A copy, so the rounding below never reaches the board's own layers.
            std::vector<WaterLayer> layers = bottle->Layers;
            for (auto& layer : layers) {
                // Streaming in frames can leave 1.9999 instead of 2, and the boards are later
                // compared for exact equality.
                layer.Amount = std::round(layer.Amount);
            }
            board.push_back(solver::PackedBottle::FromLayers(layers));
        }
        return board;
    }

    // Every pour that taps on the real board accept, found by trying each pair and taking it back.
    std::vector<Move> MovesTheTapsAllow() {
        // Filled by source first, then target. The caller compares this list with the solver's as
        // vectors, so both must come in the same order.
        std::vector<Move> moves;
        const int count = static_cast<int>(BottlesManager::Bottles().size());
        for (int from = 0; from < count; ++from) {
            for (int to = 0; to < count; ++to) {
                const std::size_t before = BottlesManager::MoveOpStack().size();
                Tap(from);
                Tap(to);
                // A refused first tap can leave the second bottle selected, and that selection
                // would spoil the next pair.
                BottlesManager::ClearSelection();
                // An accepted pour puts a record on the stack; a refused one, or two taps on the
                // same bottle, leaves its size as it was.
                if (BottlesManager::MoveOpStack().size() > before) {
                    moves.push_back(Move{from, to});
                    // The stream has to finish before the undo, so that no bottle is still on its
                    // way when the next pair is tried on the restored board.
                    PourMoveStepper::PlayToEnd(Bottle(from));
                    BottlesManager::Undo();
                }
            }
        }
        return moves;
    }
};

TEST_F(BoardPropertiesTest, RandomPlayWithUndoConservesEveryColour) {
    levelgen::Rng rng(11);
    for (int round = 0; round < 40; ++round) {
        StartLevel(RandomLevel(rng));
        const auto start = ColorAmounts();
        for (int step = 0; step < 60 && !BottlesManager::IsDone(); ++step) {
            // An undo is drawn about one time in five, and the draw is made only when there is
            // something to undo.
            if (BottlesManager::CanUndo() && rng.Below(5) == 0) {
                BottlesManager::Undo();
            } else {
                const int count = static_cast<int>(BottlesManager::Bottles().size());
                const int from = rng.Below(count);
                // Source and target may be the same bottle or a forbidden pair. Such a step pours
                // nothing, and the checks below must still hold.
                Tap(from);
                Tap(rng.Below(count));
                BottlesManager::ClearSelection();
                // Frame lengths from a smooth 60 Hz to a hitch of a third of a second.
                PourMoveStepper::PlayToEnd(Bottle(from),
                                           rng.Below(2) ? 1.0f / 60.0f : 0.05f + 0.3f * rng.Unit());
            }
            const auto now = ColorAmounts();
            for (const auto& [color, amount] : start) {
                // A colour that has vanished from the board counts as 0 and so fails against its
                // starting amount.
                const float current = now.count(color) ? now.at(color) : 0.0f;
                ASSERT_NEAR(current, amount, 1e-3f)
                    << "round " << round << " step " << step << " colour " << color;
            }
            for (const BottleController* bottle : BottlesManager::Bottles()) {
                float sum = 0.0f;
                for (const auto& layer : bottle->Layers) {
                    sum += layer.Amount;
                    // Water moves in whole units, so a layer under 0.5 would be a drained one that
                    // was left behind instead of removed.
                    ASSERT_GT(layer.Amount, 0.5f);
                }
                // With the streams finished, the water in the layers must match the total that was
                // booked.
                ASSERT_NEAR(sum, bottle->DestTotalAmount(), 1e-3f);
            }
            ASSERT_EQ(BottleController::ActiveBottleCount(), 0);
        }
    }
}

TEST_F(BoardPropertiesTest, TheSolversMovesAreExactlyThoseTheBoardAllowsAndLeadToTheSameBoards) {
    levelgen::Rng rng(23);
    int comparedBoards = 0;
    for (int round = 0; round < 25; ++round) {
        StartLevel(RandomLevel(rng));
        for (int step = 0; step < 15; ++step) {
            // Taken before the taps are tried out. The trials must leave the board as it was, or
            // the comparison after the real pour fails.
            const solver::Board board = SolverBoard();
            const std::vector<Move> legal = solver::LegalMoves(board);
            ASSERT_EQ(MovesTheTapsAllow(), legal) << "round " << round << " step " << step;
            ++comparedBoards;
            if (legal.empty()) {
                break;
            }
            // The list is not empty here, because a dead end has already left the loop.
            const Move move = legal[static_cast<std::size_t>(rng.Below(static_cast<int>(legal.size())))];
            solver::Board expected = board;
            solver::ApplyMove(expected, move);
            Pour(move.from, move.to);
            ASSERT_EQ(SolverBoard(), expected) << "round " << round << " step " << step;
        }
    }
    // Dead ends cut rounds short; this makes sure that well over half of the 25 * 15 = 375
    // possible comparisons took place.
    EXPECT_GT(comparedBoards, 200);
}

TEST_F(BoardPropertiesTest, ReplayingTheSolversSolutionThroughTapsSolvesTheBoard) {
    levelgen::Rng rng(5);
    int replayed = 0;
    for (int round = 0; round < 30; ++round) {
        const LevelData level = RandomLevel(rng);
        const solver::SolveResult result = solver::Solve(level, {200'000});
        if (result.outcome != solver::SolveOutcome::Solved) {
            continue;
        }
        ++replayed;
        // The hooks outlive a round, so the count starts again for the single finish expected
        // below.
        hooks.finishLevelCalls = 0;
        StartLevel(level);
        for (const Move& move : result.moves) {
            ASSERT_FALSE(BottlesManager::IsDone()) << "solved before the last move, round " << round;
            Pour(move.from, move.to);
        }
        EXPECT_TRUE(BottlesManager::IsDone()) << "round " << round;
        EXPECT_TRUE(BottlesManager::Finished());
        EXPECT_EQ(hooks.finishLevelCalls, 1);
        // A refused move would leave the stack shorter than the solution.
        EXPECT_EQ(BottlesManager::MoveOpStack().size(), result.moves.size());
    }
    EXPECT_GT(replayed, 15);
}

}  // namespace
}  // namespace game::testing

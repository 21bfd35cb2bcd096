#pragma once

#include <vector>

#include "game/board/BottleMoveData.h"

namespace game {

class BottleController;

// The board of the running level: turns taps into selections and pours, records every pour for
// undo, counts moves against a step limit and notices solved and stuck boards. Board state is
// class-wide: one bottle list, one selection and one undo stack per process.
class BottlesManager {
public:
    // A tap on a bottle: selects, deselects or pours.
    static void CheckHitBottle(BottleController& targetBottle);
    // Whether source may pour into target; records why not on the level flow.
    static bool CanMove(BottleController& source, BottleController& target);

    static bool IsDone();  // every bottle done; true for an empty board
    static bool CanUndo() { return !moveOpStack_.empty(); }
    // Takes back the last move at once. Callers wait until no pour is in flight.
    static void Undo();

    static void NoSteps();  // announces a stuck board
    // True when at least one pour is possible among bCs.
    static bool ContainsDuplicate(const std::vector<BottleController*>& bCs);
    static void ChallengeStepsLimit();

    // Start of a level or a reset: clears the selection and the undo stack and starts the
    // level-change slide, which rebuilds the board.
    static void InitBottles();
    static void ResetBottles();
    static void AddEmptyBottle();
    static BottleController& SpawnBottle();
    // The rebuild the slide runs once the old board is away: every bottle back to the pool, then
    // the current level's bottles spawned, loaded and laid out.
    static void RebuildBoard();

    // End of a move, scheduled by the pour move: 0.4 s after the giver is back in its place, and
    // 0.7 s after that.
    static void EndOfMoveSettle(BottleController& receiver);
    static void EndOfMoveCheck();

    static bool ExtraEmptyBottleGetted() { return extraEmptyBottleGetted_; }
    static void SetExtraEmptyBottleGetted(bool getted) { extraEmptyBottleGetted_ = getted; }
    static bool Finished() { return finished_; }
    static void SetFinished(bool finished) { finished_ = finished; }
    // Undo stack, last move at the back; its size is the number of moves made in the level.
    static const std::vector<BottleMoveData>& MoveOpStack() { return moveOpStack_; }
    static const std::vector<BottleController*>& Bottles() { return bottleControllers_; }
    static BottleController* SourceBottle() { return sourceBottle_; }
    static void ClearSelection() { sourceBottle_ = nullptr; }  // no deselect animation
    static int FirstClick() { return firstClick_; }

    // Forgets all board state (tests, and a new game session).
    static void ResetClassState();

private:
    static void PourSelectedInto(BottleController& targetBottle);
    static void Deselect();

    static inline bool extraEmptyBottleGetted_ = false;
    static inline bool finished_ = false;
    static inline std::vector<BottleMoveData> moveOpStack_;
    static inline std::vector<BottleController*> bottleControllers_;
    static inline BottleController* sourceBottle_ = nullptr;
    static inline int firstClick_ = 0;
};

}  // namespace game

#pragma once

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

#include "framework/core/Pool.h"
#include "framework/core/PoolTemplate.h"
#include "framework/core/Singleton.h"
#include "game/board/BottlePool.h"
#include "game/board/model/BottleMoveData.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenSequence.h"

namespace game {

class BottleController;

// The board of the running level: turns taps into selections and pours, records every pour for
// undo, counts moves against a step limit and notices solved and stuck boards. Board state is
// class-wide: one bottle list, one selection and one undo stack per process, so the rules work
// without a scene. The scene singleton (on the game scene's board object) adds what needs one:
// the bottle and spout pools under its object, the level-change slide of its object, the layout
// through the board camera and the settle effect. Without it the board plays with bare bottles
// of its own, lays nothing out and rebuilds a new level only when PlayPendingSlide is called.
class BottlesManager : public corvane::Singleton<BottlesManager> {
public:
    static constexpr std::string_view kTypeName = "BottlesManager";
    static constexpr float DefaultScrollDuration = 0.3f;
    static constexpr int BottlePoolSize = 14;
    static constexpr int SpoutPoolSize = 4;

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
    // Without a scene board: runs the rebuild of a started level change; false when none waits.
    static bool PlayPendingSlide();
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
    // True while the outgoing board slides away before a rebuild; it ignores taps meanwhile.
    static bool BoardLeaving() { return boardLeaving_; }
    // The bottle at the screen point (pixels from the bottom-left corner, y up), cast through the
    // board camera; nullptr for none or without a camera.
    static BottleController* RayCastBottle(float screenX, float screenY);

    // Forgets all board state (tests, and a new game session).
    static void ResetClassState();

    // ---- Pools, layout and the slide (a scene with a BottlesManager) ----

    // The board object of the loaded game scene, or nullptr without one (never creates one).
    static BottlesManager* InScene();

    // The pools "Bottle" (14 copies) and "Spout" (4), growing on demand, under the scene board's
    // object (the pool manager's without one). Nothing without a template. A pool of the same
    // name from an earlier game scene is replaced, as its copies went with that scene.
    static void InitBottlePool(const corvane::PoolTemplate& bottleTemplate);
    static void InitSpoutPool(const corvane::PoolTemplate& spoutTemplate);
    // The pools while they exist; nullptr before InitBottlePool / InitSpoutPool.
    static corvane::Pool* BottlePool();
    static corvane::Pool* SpoutPool();
    // Every bottle back into its pool, its motion stopped.
    static void ReclaimBottlesToPool();
    // Rows and gaps for the number of bottles, the camera fitted to the board (see BoardLayout);
    // the selection is cleared. Without a scene board only the selection is.
    static void LayoutBottles();
    static void ChangeSkin(std::string_view bottleId);
    static void ChangeCap(std::string_view capId);

    // Seconds of each half of the level-change slide.
    float scrollDuration() const { return scrollDuration_; }
    void setScrollDuration(float seconds);
    // Slides the board out to the left, rebuilds it and slides it in from the right.
    void PlaySpawnSequence();
    bool IsSliding() const { return spawnSequence_.IsPlaying(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void PourSelectedInto(BottleController& targetBottle);
    // Whether every bottle is done once the pours in flight and the move about to start have all
    // landed: the board that move leaves behind.
    static bool SolvedOnceLanded(const BottleMoveData& starting);
    static void Deselect();
    static int PositionOf(const BottleController& bottle);
    // A bottle from the scene's pool, or a bare one of the stand-in pool without it.
    static BottleController& TakeBottleFromPool();
    static void PlaySettleEffect();
    static corvane::Pool* LivePool(corvane::Pool* pool, std::string_view name);
    static corvane::Pool* AddBoardPool(std::string_view name, const corvane::PoolTemplate& poolTemplate,
                                       int size);
    void BuildSpawnSequence();

    static inline bool extraEmptyBottleGetted_ = false;
    static inline bool finished_ = false;
    // From the start of a level change until the board is rebuilt: the old board takes no taps.
    static inline bool boardLeaving_ = false;
    static inline std::vector<BottleMoveData> moveOpStack_;
    static inline std::vector<BottleController*> bottleControllers_;
    static inline BottleController* sourceBottle_ = nullptr;
    static inline int firstClick_ = 0;
    static inline corvane::Pool* bottlePool_ = nullptr;
    static inline corvane::Pool* spoutPool_ = nullptr;
    static inline StandInBottlePool standInPool_;
    static inline bool slidePending_ = false;
    static inline std::vector<glm::vec2> layoutScratch_;
    // A Component reference: the class is still incomplete here.
    static inline engine::Ref<engine::Component> inScene_;

    float scrollDuration_ = DefaultScrollDuration;
    engine::TweenSequence spawnSequence_;
};

}  // namespace game

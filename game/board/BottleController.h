#pragma once

#include <optional>
#include <vector>

#include "game/board/BottleState.h"
#include "game/board/PourRules.h"
#include "game/board/WaterLayer.h"

namespace game {

// The model of one bottle: its layers, what it will hold once the pours already started have
// landed, and the steps of a pour move. The pour animation drives those steps; without one,
// PourMoveStepper plays them to the end.
//
// ActiveBottleCount counts the bottles that hold a running pour move. A move is counted when it
// starts (PourTo) and uncounted exactly once: when the bottle is back in its place
// (FinishMoveBack) or when the move is stopped early (CancelPourMove, which ResetLayers and the
// board rebuild call for every bottle they take off the board). So it reads 0 whenever no bottle
// moves, also after a rebuild that cut a pour short.
class BottleController {
public:
    static constexpr float MaxAmount = PourRules::Capacity;

    BottleController() = default;
    ~BottleController();  // a bottle that goes away mid-pour no longer counts as moving
    BottleController(const BottleController&) = delete;
    BottleController& operator=(const BottleController&) = delete;

    static int ActiveBottleCount() { return activeBottleCount_; }

    // Loads bottle bottleIndex of the current level: layers of the definition (listed top down) or
    // empty past FullBottleCount. Any running pour move of this bottle is cancelled first.
    void ResetLayers(int bottleIndex);

    // Books a pour of amount units of colorIndex into target. The amounts change at once; the water
    // streams during the pour move (isUndo false) or moves at once (isUndo true, state unchanged).
    void PourTo(BottleController& target, int colorIndex, float amount, bool isUndo);

    // Steps of a running pour move, in this order.
    void BeginPouring();                  // at the pouring pose: State PourOut, the stream starts
    bool PourFrame(float scaledSeconds);  // one frame of the stream; false once the stream has stopped
    void EndTransfer();                   // the stream has stopped
    void BeginMoveBack();                 // State MoveBack
    void FinishMoveBack();                // back in place: State Idle, the move is over

    // Ends a running pour move at once, e.g. when its animation is killed: the water still in flight
    // lands, both bottles are back at rest and the move is no longer counted. Nothing when idle.
    void CancelPourMove();

    bool HasPourMove() const { return pourMove_.has_value(); }
    BottleController* PourTarget() const { return pourMove_ ? pourMove_->target : nullptr; }
    float PourMoveAmount() const { return pourMove_ ? pourMove_->amount : 0.0f; }

    // The refusal shake; a shaking bottle ignores taps until VibrationEndEvent.
    void vibration();
    void VibrationEndEvent();

    BottleState State() const { return state_; }
    void SetState(BottleState state) { state_ = state; }
    float DestTotalAmount() const { return destTotalAmount_; }
    void SetDestTotalAmount(float amount) { destTotalAmount_ = amount; }
    bool IsFull() const { return PourRules::IsFullAmount(destTotalAmount_); }
    bool IsEmpty() const { return Layers.empty(); }
    bool IsDone() const { return PourRules::IsDoneBottle(IsEmpty(), IsFull(), Layers.size()); }
    // A copy of the top layer; WaterLayer(0, 0) for an empty bottle.
    WaterLayer TopLayer() const { return Layers.empty() ? WaterLayer(0.0f, 0) : Layers.back(); }

    float opAmount() const { return opAmount_; }
    int pourInBottleCount() const { return pourInBottleCount_; }
    bool isVibration() const { return isVibration_; }

    // Seconds of the move to the pouring pose and back; also seconds of pouring per unit.
    float moveDuration() const { return moveDuration_; }
    void setMoveDuration(float seconds) { moveDuration_ = seconds; }

    // Bottom first, top last.
    std::vector<WaterLayer> Layers;

private:
    struct PourMove {
        BottleController* target = nullptr;
        float amount = 0.0f;
        float remainingSeconds = 0.0f;
        float pourSpeed = 0.0f;  // units per scaled second
    };

    void StartPourMove(BottleController& target, float amount);
    void Transfer(BottleController& target, float amount);
    void PourInstantly(BottleController& target, int colorIndex, float amount);

    static inline int activeBottleCount_ = 0;

    BottleState state_ = BottleState::Idle;
    float destTotalAmount_ = 0.0f;
    float opAmount_ = 0.0f;
    int pourInBottleCount_ = 0;
    bool isVibration_ = false;
    float moveDuration_ = 0.5f;
    std::optional<PourMove> pourMove_;
};

}  // namespace game

/*
 * Keeps the state of a bottle's pour move apart from how it is drawn. PourTo books the amounts
 * first and then either lands them at once or starts a move, whose steps arrive through
 * TakePourStep in the order Pour, MoveBack, Arrive, with StreamFrame called between them while
 * water runs. pourMove_ exists exactly as long as the giver is counted in activeBottleCount_. The
 * target keeps its own count of givers, since several bottles may pour into it at once.
 */
#include "game/board/BottleController.h"

#include <algorithm>

#include "game/board/BoardHooks.h"
#include "game/board/BottlesManager.h"
#include "platform/core/SceneObject.h"

namespace game {

BottleController::~BottleController() {
    // FinishMoveBack and CancelPourMove clear pourMove_ when they uncount, so a move is never
    // subtracted twice.
    if (pourMove_) {
        --activeBottleCount_;
    }
}

void BottleController::RefreshLook() {
    UpdateBottleCapacity();
    UpdateMatColor();
    UpdateColorHeight();
}

void BottleController::ResetLayers(int bottleIndex) {
    // Must come before Fill: cancelling lands the old water in both bottles, which would otherwise
    // disturb the new layers.
    CancelPourMove();
    ShowWave(false);
    state_ = BottleState::Idle;
    pourInBottleCount_ = 0;
    // A pour cut short leaves the glass tilted with its pour-time proportions; a reused bottle
    // must look like a fresh one, and its heights are measured upright.
    topSpacePercent_ = RestingTopSpacePercent;
    realCapacity_ = MaxAmount;
    GetTransform().SetEulerAngles(glm::vec3(0.0f));
    Fill(BoardHooks::Current().CurrentLevelData(), bottleIndex);
    RefreshLook();
}

void BottleController::PourTo(BottleController& target, int colorIndex, float amount, bool isUndo) {
    // The booking precedes the colour updates so that both bottles already show the layers they
    // will have after the pour.
    BookPourInto(target, colorIndex, amount);
    UpdateMatColor();
    target.UpdateMatColor();
    if (isUndo) {
        LandBookedPourAtOnce(target, colorIndex);
        UpdateColorHeight();
        target.UpdateColorHeight();
    } else {
        StartPourMove(target, amount);
    }
}

void BottleController::StartPourMove(BottleController& target, float amount) {
    ++activeBottleCount_;
    state_ = BottleState::MoveTo;
    target.state_ = BottleState::PourIn;
    ++target.pourInBottleCount_;
    // Set before MoveBottleToTarget because the steps read it. Time and speed stay 0 until
    // BeginPouring works them out.
    pourMove_ = PourMove{&target, amount, 0.0f, 0.0f, false};
    MoveBottleToTarget(target, amount);
}

void BottleController::TakePourStep(PourStep step, BottleController& receiver) {
    switch (step) {
        case PourStep::Pour:
            BeginPouring();
            break;
        case PourStep::MoveBack:
            BeginMoveBack();
            break;
        case PourStep::Arrive:
            if (IsStreaming()) {
                // A frame late at most: the stream must be over before the move is.
                pourMove_->streaming = false;
                EndTransfer();
            }
            FinishMoveBack();
            break;
        case PourStep::Settle:
            // Arrive has already cleared pourMove_, so the target can only come from the parameter
            // here.
            BottlesManager::EndOfMoveSettle(receiver);
            break;
        case PourStep::Check:
            BottlesManager::EndOfMoveCheck();
            break;
    }
}

bool BottleController::StreamFrame(float scaledSeconds) {
    if (!IsStreaming()) {
        return false;
    }
    if (!PourFrame(scaledSeconds)) {
        // Clearing the flag makes later calls return at the top, so EndTransfer runs once per
        // stream.
        pourMove_->streaming = false;
        EndTransfer();
        return false;
    }
    return true;
}

void BottleController::BeginPouring() {
    if (!pourMove_) {
        return;
    }
    state_ = BottleState::PourOut;
    // With moveDuration_ 0.5 and an amount of 2, the stream lasts 1 second at 2 units per second.
    // A zero duration gives speed 0 and no time left, so the first PourFrame returns false and
    // EndTransfer finishes the stream.
    pourMove_->remainingSeconds = moveDuration_ * pourMove_->amount;
    pourMove_->pourSpeed =
        pourMove_->remainingSeconds > 0.0f ? pourMove_->amount / pourMove_->remainingSeconds : 0.0f;
    pourMove_->streaming = true;
}

bool BottleController::PourFrame(float scaledSeconds) {
    if (!pourMove_ || state_ == BottleState::Idle || pourMove_->remainingSeconds <= 0.0f) {
        return false;
    }
    // The time is tested before it is reduced, so the frame that crosses zero still pours. With
    // 0.01 s left, a 0.016 s frame streams, and the next call returns false.
    pourMove_->remainingSeconds -= scaledSeconds;
    // A long frame must not stream more than was booked: the last frame pours only what is left.
    const float streamed = std::clamp(scaledSeconds * pourMove_->pourSpeed, 0.0f, std::max(opAmount(), 0.0f));
    Stream(*pourMove_->target, streamed);
    return true;
}

void BottleController::EndTransfer() {
    if (pourMove_) {
        FinishStream(*pourMove_->target);
    }
}

void BottleController::BeginMoveBack() {
    if (pourMove_) {
        state_ = BottleState::MoveBack;
    }
}

void BottleController::FinishMoveBack() {
    if (!pourMove_) {
        return;
    }
    // Taken before reset(), which destroys the record holding the pointer.
    BottleController& target = *pourMove_->target;
    pourMove_.reset();
    state_ = BottleState::Idle;
    --activeBottleCount_;
    target.pourInBottleCount_ = std::max(target.pourInBottleCount_ - 1, 0);
    RefreshLook();
    // Only the last giver to return caps a full target: with two pouring, the first leaves the
    // count at 1 and skips this.
    if (target.pourInBottleCount_ == 0 && target.IsDone()) {
        target.CapBottle();
    }
}

void BottleController::CancelPourMove() {
    if (!pourMove_) {
        return;
    }
    StopMotion();
    BottleController& target = *pourMove_->target;
    // Needs the target from pourMove_, so it runs before the reset.
    LandEverythingInFlight(target);
    pourMove_.reset();
    state_ = BottleState::Idle;
    --activeBottleCount_;
    target.pourInBottleCount_ = std::max(target.pourInBottleCount_ - 1, 0);
    // While another giver is still pouring in, the target keeps its state.
    if (target.pourInBottleCount_ == 0) {
        target.state_ = BottleState::Idle;
    }
    RefreshLook();
    target.RefreshLook();
}

void BottleController::vibration() {
    // Set before the shake starts, because without an animator the shake ends at once and
    // VibrationEndEvent clears the flag; the other order would leave the bottle ignoring taps.
    isVibration_ = true;
    PlayRefusalShake();
}

void BottleController::VibrationEndEvent() {
    if (engine::Animator* animator = parts_.bottleAnimator.Get()) {
        animator->SetEnabled(false);
    }
    // Stopping the animator mid-swing could leave a tilt, so the bottle is set upright.
    GetTransform().SetEulerAngles(glm::vec3(0.0f));
    isVibration_ = false;
}

}  // namespace game

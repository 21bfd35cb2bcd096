#include "game/board/BottleController.h"

#include <algorithm>

#include "game/board/BoardHooks.h"
#include "game/board/LevelData.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

// A streamed top layer this thin is what is left of a layer poured whole.
constexpr float EmptiedLayerAmount = 0.5f;
// Below this, what a giver still has in flight is float rest, not water.
constexpr float StreamFinishedAmount = 0.05f;

void RemoveEmptiedTopLayer(std::vector<WaterLayer>& layers) {
    if (!layers.empty() && layers.back().Amount <= EmptiedLayerAmount) {
        layers.pop_back();
    }
}

}  // namespace

BottleController::~BottleController() {
    if (pourMove_) {
        --activeBottleCount_;
    }
}

void BottleController::ResetLayers(int bottleIndex) {
    CancelPourMove();
    BoardHooks& hooks = BoardHooks::Current();
    hooks.HideWave(*this);
    state_ = BottleState::Idle;
    destTotalAmount_ = 0.0f;
    pourInBottleCount_ = 0;
    opAmount_ = 0.0f;
    // A pour cut short leaves the glass tilted with its pour-time proportions; a reused bottle
    // must look like a fresh one, and its heights are measured upright.
    topSpacePercent_ = RestingTopSpacePercent;
    realCapacity_ = MaxAmount;
    GetTransform().SetEulerAngles(glm::vec3(0.0f));
    Layers.clear();
    Layers.reserve(4);
    const LevelData* level = hooks.CurrentLevelData();
    if (level && bottleIndex >= 0 && bottleIndex < level->FullBottleCount &&
        bottleIndex < static_cast<int>(level->BottleData.size())) {
        const auto& definition = level->BottleData[static_cast<std::size_t>(bottleIndex)].WaterLayers;
        for (auto layer = definition.rbegin(); layer != definition.rend(); ++layer) {
            Layers.push_back(*layer);
            destTotalAmount_ += layer->Amount;
        }
    }
    hooks.RefreshRenderer(*this);
}

void BottleController::PourTo(BottleController& target, int colorIndex, float amount, bool isUndo) {
    opAmount_ += amount;
    target.destTotalAmount_ += amount;
    destTotalAmount_ -= amount;
    // The receiving layer exists from the tap on, so a second pour of this colour joins it.
    if (target.IsEmpty() || target.TopLayer().ColorIndex != colorIndex) {
        target.Layers.emplace_back(0.0f, colorIndex);
    }
    BoardHooks& hooks = BoardHooks::Current();
    hooks.RefreshColors(*this);
    hooks.RefreshColors(target);
    if (isUndo) {
        PourInstantly(target, colorIndex, amount);
    } else {
        StartPourMove(target, amount);
    }
}

void BottleController::PourInstantly(BottleController& target, int colorIndex, float amount) {
    target.opAmount_ += amount;
    if (!Layers.empty()) {
        Layers.back() = WaterLayer(Layers.back().Amount - opAmount_, colorIndex);
        RemoveEmptiedTopLayer(Layers);
    }
    opAmount_ = 0.0f;
    target.Layers.back() = WaterLayer(target.Layers.back().Amount + target.opAmount_, colorIndex);
    target.opAmount_ = 0.0f;
    BoardHooks& hooks = BoardHooks::Current();
    hooks.RefreshHeights(*this);
    hooks.RefreshHeights(target);
}

void BottleController::StartPourMove(BottleController& target, float amount) {
    ++activeBottleCount_;
    state_ = BottleState::MoveTo;
    target.opAmount_ += amount;
    target.state_ = BottleState::PourIn;
    ++target.pourInBottleCount_;
    pourMove_ = PourMove{&target, amount, 0.0f, 0.0f};
    BoardHooks::Current().MoveBottleToTarget(*this, target, amount);
}

void BottleController::BeginPouring() {
    if (!pourMove_) {
        return;
    }
    state_ = BottleState::PourOut;
    pourMove_->remainingSeconds = moveDuration_ * pourMove_->amount;
    pourMove_->pourSpeed =
        pourMove_->remainingSeconds > 0.0f ? pourMove_->amount / pourMove_->remainingSeconds : 0.0f;
}

bool BottleController::PourFrame(float scaledSeconds) {
    if (!pourMove_ || state_ == BottleState::Idle || pourMove_->remainingSeconds <= 0.0f) {
        return false;
    }
    pourMove_->remainingSeconds -= scaledSeconds;
    // A long frame must not stream more than was booked: the last frame pours only what is left.
    const float streamed = std::clamp(scaledSeconds * pourMove_->pourSpeed, 0.0f, std::max(opAmount_, 0.0f));
    Transfer(*pourMove_->target, streamed);
    return true;
}

void BottleController::Transfer(BottleController& target, float amount) {
    if (amount <= 0.0f || Layers.empty() || target.Layers.empty()) {
        return;
    }
    Layers.back().Amount -= amount;
    opAmount_ -= amount;
    target.Layers.back().Amount += amount;
    target.opAmount_ -= amount;
}

void BottleController::EndTransfer() {
    if (!pourMove_) {
        return;
    }
    if (opAmount_ < StreamFinishedAmount) {
        opAmount_ = 0.0f;
        pourMove_->target->opAmount_ = 0.0f;
    }
    // A partly poured layer (the target filled up first) keeps what is left of it.
    RemoveEmptiedTopLayer(Layers);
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
    BottleController& target = *pourMove_->target;
    pourMove_.reset();
    state_ = BottleState::Idle;
    --activeBottleCount_;
    target.pourInBottleCount_ = std::max(target.pourInBottleCount_ - 1, 0);
    BoardHooks& hooks = BoardHooks::Current();
    hooks.RefreshRenderer(*this);
    if (target.pourInBottleCount_ == 0 && target.IsDone()) {
        hooks.CapBottle(target);
    }
}

void BottleController::CancelPourMove() {
    if (!pourMove_) {
        return;
    }
    StopMotion();
    BottleController& target = *pourMove_->target;
    Transfer(target, std::max(opAmount_, 0.0f));
    opAmount_ = 0.0f;
    target.opAmount_ = 0.0f;
    RemoveEmptiedTopLayer(Layers);
    pourMove_.reset();
    state_ = BottleState::Idle;
    --activeBottleCount_;
    target.pourInBottleCount_ = std::max(target.pourInBottleCount_ - 1, 0);
    if (target.pourInBottleCount_ == 0) {
        target.state_ = BottleState::Idle;
    }
    BoardHooks& hooks = BoardHooks::Current();
    hooks.RefreshRenderer(*this);
    hooks.RefreshRenderer(target);
}

void BottleController::vibration() {
    isVibration_ = true;
    BoardHooks::Current().PlayRefusalShake(*this);
}

void BottleController::VibrationEndEvent() {
    if (engine::Animator* animator = parts_.bottleAnimator.Get()) {
        animator->SetEnabled(false);
    }
    GetTransform().SetEulerAngles(glm::vec3(0.0f));
    isVibration_ = false;
}

}  // namespace game

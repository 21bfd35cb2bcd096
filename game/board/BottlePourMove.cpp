// The bottle's moves: lift and drop on selection, the refusal shake, the pour move (its steps
// placed on one tween sequence) and the reset at layout.
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "framework/core/Pool.h"
#include "framework/record/RecordManager.h"
#include "game/board/BoardCatalogue.h"
#include "game/board/BoardHooks.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/board/SpoutController.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

constexpr float SelectSeconds = 0.1f;
constexpr float SettleDelaySeconds = 0.4f;
constexpr float CheckDelaySeconds = 0.7f;
// Where the lip ends up beside the target's centre line, towards the side it pours from.
constexpr float LeftPourLipOffset = 0.1f;
constexpr float RightPourLipOffset = -0.12f;
constexpr float PourHeightAboveTarget = 2.0f;
// The pouring bottle passes in front of the others.
constexpr float PourDepthOffset = -1.0f;
constexpr float SpoutClearance = 0.1f;

// Unsigned angle between two vectors, in degrees.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 0.0f) {
        return 0.0f;
    }
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

engine::FloatAccess FloatField(float* field) {
    return {[field] { return *field; }, [field](float value) { *field = value; }};
}

// The pour sequence is keyed by the bottle component, not its object, so that killing the
// bottle's own tweens (a layout) can leave the end-of-move checks of a finished pour running.
engine::TweenTarget SequenceTarget(const BottleController& bottle) {
    return engine::TweenTarget::Anchored(&bottle, bottle.LifeAnchor(), [](const void* record) {
        return static_cast<const engine::detail::Anchor<engine::Component>*>(record)->target != nullptr;
    });
}

}  // namespace

void BottleController::OnSelect() {
    engine::Tweens::MoveByBlended(Object(), selectMoveOffset_, SelectSeconds);
}

void BottleController::OnDeselect() {
    engine::Tweens::MoveByBlended(Object(), -selectMoveOffset_, SelectSeconds);
}

void BottleController::PlayRefusalShake() {
    BoardHooks& hooks = BoardHooks::Current();
    hooks.PlayRefusalSound();
    hooks.WeakVibrate();
    engine::Animator* animator = parts_.bottleAnimator.Get();
    if (!animator) {
        VibrationEndEvent();  // nothing to play: a bottle must never stay deaf to taps
        return;
    }
    animator->Update(0.0f);
    animator->SetEnabled(true);
    animator->SetTrigger("vibration");
}

bool BottleController::OnAnimationEvent(std::string_view callback) {
    if (callback == "VibrationEndEvent") {
        VibrationEndEvent();
        return true;
    }
    return false;
}

void BottleController::ChoosePouringSide(const BottleController& target) {
    const bool pourLeft = target.GetTransform().Position().x < 0.0f;
    curTopPivot_ = pourLeft ? parts_.topLeftPivot : parts_.topRightPivot;
    curBottomPivot_ = pourLeft ? parts_.bottomLeftPivot : parts_.bottomRightPivot;
}

void BottleController::MoveBottleToTarget(BottleController& target, float amount) {
    ChoosePouringSide(target);
    engine::SceneObject* lip = curTopPivot_.Get();
    if (!lip) {
        return;  // a bare model bottle: the move is stepped by hand
    }
    const bool pourLeft = target.GetTransform().Position().x < 0.0f;
    engine::Transform& transform = GetTransform();

    // The tilt that brings the water surface to the lip, then the share of the rest of the turn
    // that this pour's part of the content needs.
    const glm::vec3 p = lip->GetTransform().LocalPosition();
    float a = AngleBetween({1.0f, 0.0f, 0.0f}, {p.x, p.y - waterLevel_, p.z});
    if (a > 90.0f) {
        a = 180.0f - a;
    }
    const float contentBefore = DestTotalAmount() + opAmount();
    float pourAngle = contentBefore > 0.0f ? (90.0f - a) * amount / contentBefore : 0.0f;
    const float pourDuration = moveDuration_ * amount;

    // Where the bottle stands so that its tilted lip is just above the target.
    const float b = AngleBetween({0.0f, p.y, 0.0f}, p);
    const float d = glm::distance(lip->GetTransform().Position(), transform.Position());
    const float theta = glm::radians(90.0f - a - b);
    float dx = std::cos(theta) * d;
    const float dy = std::sin(theta) * d;
    if (pourLeft) {
        pourAngle = -pourAngle;
        a = -a;
        dx = -dx;
    }
    const float lipOffset = pourLeft ? LeftPourLipOffset : RightPourLipOffset;
    const glm::vec3 at = target.GetTransform().Position();
    const glm::vec3 pourPosition{at.x + lipOffset - dx, at.y + PourHeightAboveTarget - dy,
                                 at.z + PourDepthOffset};
    rotateSpeed_ = pourDuration > 0.0f ? pourAngle / pourDuration : 0.0f;

    ShowWave(true);
    const engine::TweenTarget self = engine::TweenTargetOf(static_cast<const engine::Component&>(*this));
    BottleController* receiver = &target;
    pourSequence_ = engine::Tweens::Sequence(SequenceTarget(*this));
    // Each step comes after the motion or the pause that leads up to it.
    for (PourStep step : PourSteps) {
        switch (step) {
            case PourStep::Pour:
                pourSequence_.Then(engine::Tweens::MoveTo(Object(), pourPosition, moveDuration_))
                    .With(engine::Tweens::RotateBy(Object(), {0.0f, 0.0f, -a}, moveDuration_))
                    .With(engine::Tweens::FloatTo(self, FloatField(&topSpacePercent_), 0.0f, moveDuration_))
                    .With(engine::Tweens::FloatTo(self, FloatField(&realCapacity_), contentBefore,
                                                  moveDuration_));
                break;
            case PourStep::MoveBack:
                pourSequence_.Wait(pourDuration);
                break;
            case PourStep::Arrive:
                pourSequence_.Then(engine::Tweens::MoveTo(Object(), originPos_, moveDuration_))
                    .With(engine::Tweens::RotateTo(Object(), glm::vec3(0.0f), moveDuration_))
                    .With(engine::Tweens::FloatTo(self, FloatField(&topSpacePercent_), RestingTopSpacePercent,
                                                  moveDuration_))
                    .With(
                        engine::Tweens::FloatTo(self, FloatField(&realCapacity_), MaxAmount, moveDuration_));
                break;
            case PourStep::Settle:
                pourSequence_.Wait(SettleDelaySeconds);
                break;
            case PourStep::Check:
                pourSequence_.Wait(CheckDelaySeconds);
                break;
        }
        pourSequence_.Call([this, receiver, step] { PlayPourStep(step, *receiver); });
    }
}

void BottleController::PlayPourStep(PourStep step, BottleController& receiver) {
    switch (step) {
        case PourStep::Pour:
            TakePourStep(step, receiver);
            ShowStream();
            break;
        case PourStep::MoveBack:
            HideStream();
            TakePourStep(step, receiver);
            break;
        case PourStep::Arrive:
            if (engine::SpriteRenderer* ownWave = parts_.wave.Get()) {
                ownWave->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            }
            TakePourStep(step, receiver);
            break;
        case PourStep::Settle:
        case PourStep::Check:
            TakePourStep(step, receiver);
            break;
    }
}

void BottleController::ShowStream() {
    BottleController* target = PourTarget();
    if (!target) {
        return;
    }
    engine::SceneObject* lip = curTopPivot_.Get();
    const engine::SceneObject* targetBottom = target->curBottomPivot();
    if (corvane::Pool* pool = BottlesManager::SpoutPool(); pool && lip && targetBottom) {
        if (engine::SceneObject* spoutObject = pool->GetPooledObject(true)) {
            spout_ = spoutObject->GetComponent<SpoutController>();
            if (SpoutController* spout = spout_.Get()) {
                const float lipY = lip->GetTransform().Position().y;
                const float height = lipY - targetBottom->GetTransform().Position().y - SpoutClearance;
                spout->Show(lip->GetTransform().Position(), height,
                            BoardCatalogue::PaletteColor(TopLayer().ColorIndex));
            }
        }
    }
    target->ShowWave(true);
    pourSound_ = BoardHooks::Current().PlayPourSound(static_cast<int>(pourMove_->amount) - 1);
    // The stream starts in this frame, as a frame task started now would run at once.
    Pouring(static_cast<float>(engine::Clock::DeltaTime()));
}

void BottleController::Pouring(float scaledSeconds) {
    if (!StreamFrame(scaledSeconds)) {
        return;
    }
    if (engine::SceneObject* lip = curTopPivot_.Get()) {
        // Turning about the lip keeps the stream's start where the spout is.
        GetTransform().RotateAround(lip->GetTransform().Position(), -scaledSeconds * rotateSpeed_);
    }
}

void BottleController::HideStream() {
    BoardHooks::Current().StopPourSound(pourSound_);
    pourSound_ = 0;
    HideSpout();
    ShowWave(false);
}

void BottleController::HideSpout() {
    if (SpoutController* spout = spout_.Get()) {
        spout->Hide();
    }
    spout_.Reset();
}

void BottleController::StopMotion() {
    engine::Tweens::KillTarget(&Object());
    if (engine::SceneObject* capObject = parts_.cap.Get()) {
        engine::Tweens::KillTarget(capObject);
    }
    pourSequence_.Kill();
    pourSequence_ = {};
    if (pourMove_) {
        pourMove_->streaming = false;  // the stream is part of the motion and stops with it
    }
    HideSpout();
    if (pourSound_ != 0) {
        BoardHooks::Current().StopPourSound(pourSound_);
        pourSound_ = 0;
    }
}

void BottleController::Init() {
    if (engine::SceneObject* capObject = parts_.cap.Get()) {
        engine::Tweens::KillTarget(capObject);
        if (engine::SceneObject* open = parts_.capOpenPos.Get()) {
            capObject->GetTransform().SetPosition(open->GetTransform().Position());
        }
        capObject->SetActive(false);
    }
    if (engine::Animator* animator = parts_.bottleAnimator.Get()) {
        animator->StopPlayback();
        animator->SetEnabled(false);
    }
    if (isVibration_) {
        VibrationEndEvent();  // the shake's end event will not come with the animator off
    }
    if (pourMove_) {
        CancelPourMove();
    } else {
        // A finished pour's end-of-move checks (its sequence's tail) still run: they move nothing.
        engine::Tweens::KillTarget(&Object());
    }
    GetTransform().SetEulerAngles(glm::vec3(0.0f));
    originPos_ = GetTransform().Position();
    restLocalPosition_ = GetTransform().LocalPosition();
    KeepShadowOnTheFloor();
    UpdateColorHeight();  // now that it stands upright in its new place
    const corvane::RecordData& record = corvane::RecordManager::Data();
    if (const auto& skin = record.SelectedBottleName(); skin && !skin->empty()) {
        ChangeSkin(*skin);
    }
    if (const auto& cap = record.SelectCapName(); cap && !cap->empty()) {
        ChangeCap(*cap);
    }
}

}  // namespace game

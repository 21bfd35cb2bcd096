#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/board/BottleState.h"
#include "game/board/PourSteps.h"
#include "game/board/SpoutController.h"
#include "game/board/model/BottleContents.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenSequence.h"

namespace game {

// One bottle of the board, the component of the bottle template ("Prefabs/Bottle"): its contents
// (BottleContents) shown in the scene.
//
// The model: the contents, the bottle's state and the steps of a pour move (PourSteps.h). The
// animated pour takes those steps over time; PourMoveStepper takes them at once. A bottle without
// its template parts draws nothing and its pour moves wait to be stepped: it plays as a plain
// model.
//
// ActiveBottleCount counts the bottles that hold a running pour move. A move is counted when it
// starts (PourTo) and uncounted exactly once: when the bottle is back in its place
// (FinishMoveBack) or when the move is stopped early (CancelPourMove, which ResetLayers, the
// layout and the board rebuild call). So it reads 0 whenever no bottle moves, also after a
// rebuild that cut a pour short.
//
// The rendering: the template's glass, water (four colour and four height slots), wave, bubbles,
// cap, the four pivot markers on the lips and bottom corners, and the refusal shake. The glass is
// the bottle's ninth child (index 8), where the first-level guide looks for it. The floor shadow
// is a part of its own that stays where the bottle rests while the bottle is lifted or carried.
class BottleController : public engine::Component,
                         public engine::AnimationEventReceiver,
                         public BottleContents {
public:
    // The catalogue skin and cap the bottle shows ("" before any was applied).
    const std::string& AppliedSkin() const { return appliedSkin_; }
    const std::string& AppliedCap() const { return appliedCap_; }
    static constexpr float RestingTopSpacePercent = 0.2f;

    BottleController() = default;
    ~BottleController() override;  // a bottle that goes away mid-pour no longer counts as moving

    static int ActiveBottleCount() { return activeBottleCount_; }

    // ---- Model ----

    // Loads bottle bottleIndex of the current level: layers of the definition (listed top down) or
    // empty past FullBottleCount. Any running pour move of this bottle is cancelled first.
    void ResetLayers(int bottleIndex);

    // Books a pour of amount units of colorIndex into target. The amounts change at once; the water
    // streams during the pour move (isUndo false) or moves at once (isUndo true, state unchanged).
    void PourTo(BottleController& target, int colorIndex, float amount, bool isUndo);

    // The model's part of a step of the running pour move (see PourSteps); receiver is the
    // bottle poured into, still needed once the move is over.
    void TakePourStep(PourStep step, BottleController& receiver);
    // One frame of the stream while it runs; false once it has stopped (or never ran).
    bool StreamFrame(float scaledSeconds);
    bool IsStreaming() const { return pourMove_ && pourMove_->streaming; }

    // The same steps one by one, as TakePourStep and StreamFrame take them.
    void BeginPouring();                  // at the pouring pose: State PourOut, the stream starts
    bool PourFrame(float scaledSeconds);  // one frame of the stream; false once the stream has stopped
    void EndTransfer();                   // the stream has stopped
    void BeginMoveBack();                 // State MoveBack
    void FinishMoveBack();                // back in place: State Idle, the move is over

    // Ends a running pour move at once, e.g. when its animation is killed: the water still in flight
    // lands, both bottles are back at rest and the move is no longer counted. The animation of the
    // move stops where it is. Nothing when idle.
    void CancelPourMove();

    bool HasPourMove() const { return pourMove_.has_value(); }
    BottleController* PourTarget() const { return pourMove_ ? pourMove_->target : nullptr; }
    float PourMoveAmount() const { return pourMove_ ? pourMove_->amount : 0.0f; }

    // The refusal shake, with its sound and vibration; a shaking bottle ignores taps until
    // VibrationEndEvent, which ends the shake's animation (at once without an animator).
    void vibration();
    void VibrationEndEvent();

    BottleState State() const { return state_; }
    void SetState(BottleState state) { state_ = state; }
    int pourInBottleCount() const { return pourInBottleCount_; }
    bool isVibration() const { return isVibration_; }

    // Seconds of the move to the pouring pose and back; also seconds of pouring per unit.
    float moveDuration() const { return moveDuration_; }
    void setMoveDuration(float seconds) { moveDuration_ = seconds; }

    // ---- Animation (BottlePourMove.cpp) ----

    void OnSelect();    // lifts by selectMoveOffset
    void OnDeselect();  // and back down; both blend, so a quick re-tap never drifts
    // The animated pour: tilt to the target, stream through a spout, return, cap, then the board's
    // end-of-move checks, one pour step after the other. Started by PourTo; a bottle without its
    // lip markers starts nothing, and its move waits for PourMoveStepper.
    void MoveBottleToTarget(BottleController& target, float amount);
    // Stops every tween of the bottle and its pour move's sequence, without completing them.
    void StopMotion();
    // Per-bottle reset at layout: cap parked, animator off, motion stopped, upright, resting
    // position taken, the player's skin and cap applied.
    void Init();

    // ---- Rendering (BottleRendering.cpp) ----

    void UpdateMatColor();
    void UpdateBottleCapacity();
    void UpdateColorHeight();
    void ShowWave(bool shown);
    void CapBottle();    // the cap comes down, then the sound, the effect and a bounce
    void UncapBottle();  // undo of a completed bottle: the cap is hidden at once
    bool IsCapped() const;

    // Glass and water of a catalogue skin; the cap sprite of a catalogue cap. Unknown names, or
    // entries whose sprites are missing, leave the look as it is.
    void ChangeSkin(std::string_view bottleId);
    void ChangeCap(std::string_view capId);

    glm::vec3 originPos() const { return originPos_; }
    float waterLevel() const { return waterLevel_; }
    float realCapacity() const { return realCapacity_; }
    float topSpacePercent() const { return topSpacePercent_; }
    // The glass's lip and bottom marker on the side the bottle pours from.
    const engine::SceneObject* curTopPivot() const { return curTopPivot_.Get(); }
    const engine::SceneObject* curBottomPivot() const { return curBottomPivot_.Get(); }
    engine::SpriteRenderer* water() const { return parts_.water.Get(); }
    engine::SpriteRenderer* wave() const { return parts_.wave.Get(); }
    engine::SpriteRenderer* glass() const { return parts_.bottle.Get(); }
    engine::SceneObject* cap() const { return parts_.cap.Get(); }

    // The template's values; see Prefabs/Bottle.json.
    struct Parts {
        engine::Ref<engine::SceneObject> topLeftPivot, topRightPivot, bottomLeftPivot, bottomRightPivot;
        engine::Ref<engine::SpriteRenderer> wave, water, bottle;
        engine::Ref<engine::SpriteMask> waveMask;
        engine::Ref<engine::SceneObject> bubble, bubbleMask;
        engine::Ref<engine::Animator> bottleAnimator;
        engine::Ref<engine::SceneObject> cap, capOpenPos, capClosePos;
        // The floor shadow: kept under the bottle's resting place, not under the bottle.
        engine::Ref<engine::SceneObject> shadow;
    };
    void SetParts(const Parts& parts);
    void SetSelectMoveOffset(glm::vec3 offset) { selectMoveOffset_ = offset; }

    static void RegisterComponentType();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnAfterFrame() override;  // after the tweens have moved the bottle
    bool OnAnimationEvent(std::string_view callback) override;

private:
    struct PourMove {
        BottleController* target = nullptr;
        float amount = 0.0f;
        float remainingSeconds = 0.0f;
        float pourSpeed = 0.0f;  // units per scaled second
        bool streaming = false;  // from BeginPouring until the stream has stopped
    };

    void StartPourMove(BottleController& target, float amount);
    // Capacity, colours and heights, after the contents changed.
    void RefreshLook();
    // The refusal shake's animation, sound and vibration; ends in VibrationEndEvent.
    void PlayRefusalShake();

    // The animated pour: a pour step as the sequence takes it, with what the scene shows of it.
    void PlayPourStep(PourStep step, BottleController& receiver);
    void ChoosePouringSide(const BottleController& target);
    void ShowStream();
    void Pouring(float scaledSeconds);  // one frame of the stream and the tilt with it
    void HideStream();
    void HideSpout();
    void ToggleBubbles(float seconds);
    // The shadow stays on the floor where the bottle rests, fainter and smaller the farther the
    // bottle is from there.
    void KeepShadowOnTheFloor();

    static inline int activeBottleCount_ = 0;

    // Model.
    BottleState state_ = BottleState::Idle;
    int pourInBottleCount_ = 0;
    bool isVibration_ = false;
    float moveDuration_ = 0.5f;
    std::optional<PourMove> pourMove_;

    // Rendering.
    glm::vec3 selectMoveOffset_{0.0f, 0.38f, 0.0f};
    Parts parts_;
    engine::Ref<engine::SceneObject> curTopPivot_, curBottomPivot_;
    std::array<int, 4> colorProperties_{};
    std::array<int, 4> heightProperties_{};
    glm::vec3 originPos_{0.0f};
    std::optional<glm::vec3> restLocalPosition_;  // in the board's frame, taken at layout
    struct ShadowAtRest {
        glm::vec3 offset;  // from the bottle, where the template puts it
        engine::Color color;
    };
    std::optional<ShadowAtRest> shadowAtRest_;
    engine::TweenSequence pourSequence_;
    float waterLevel_ = -10.0f;
    float realCapacity_ = MaxAmount;
    float topSpacePercent_ = RestingTopSpacePercent;
    float bubbleTimer_ = 0.0f;
    float rotateSpeed_ = 0.0f;  // degrees per scaled second while streaming
    engine::Ref<SpoutController> spout_;
    std::uint64_t pourSound_ = 0;
    std::string appliedSkin_;
    std::string appliedCap_;
};

}  // namespace game

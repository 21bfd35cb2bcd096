#pragma once

#include "game/board/BoardHooks.h"
#include "platform/core/Component.h"

namespace game {

// The board as the game scene shows it: the bottles' animation and rendering, the pools, the
// layout, the level-change slide, the tap ray cast and the effects, on top of the hooks of the
// rest of the game (level flow, pages, guide, vibration, sound), which it forwards to.
//
// Installed as the board's hooks from construction to destruction. Either order of wiring works:
// hooks installed before it become the rest of the game it forwards to (or SetRest names them);
// hooks installed after it, such as the level flow's, forward the board's calls to it. When it is
// the hooks the board talks to, the board's own events go out on the event bus from here:
// "OnLevelStart", "OnNoSteps" and "OnFirstGuideUpdate".
class BoardSceneHooks final : public engine::Component, public BoardHooks {
public:
    BoardSceneHooks();
    ~BoardSceneHooks() override;

    // The hooks the non-board calls go to; nullptr for the standalone ones.
    void SetRest(BoardHooks* rest);
    BoardHooks& Rest() const;

    // Level flow, record, pages, guide, vibration and sound: forwarded.
    const LevelData* CurrentLevelData() const override { return Rest().CurrentLevelData(); }
    int CurLevelIndex() const override { return Rest().CurLevelIndex(); }
    bool EnterChallengeLevel() const override { return Rest().EnterChallengeLevel(); }
    bool EnterNormalChallengeLevel() const override { return Rest().EnterNormalChallengeLevel(); }
    bool BottleIsTouched() const override { return Rest().BottleIsTouched(); }
    void SetBottleIsTouched(bool touched) override { Rest().SetBottleIsTouched(touched); }
    void SetIsBottleFull(bool full) override { Rest().SetIsBottleFull(full); }
    void SetIsColorWrong(bool wrong) override { Rest().SetIsColorWrong(wrong); }
    void FinishLevel() override { Rest().FinishLevel(); }
    const PuzzleDatabase* Database() const override { return Rest().Database(); }
    BoardRows Rows() const override { return Rest().Rows(); }
    void UpdateChallengeSteps() override { Rest().UpdateChallengeSteps(); }
    void OpenChallengeLevelFailed() override { Rest().OpenChallengeLevelFailed(); }
    void BottleGuideDisplay() override { Rest().BottleGuideDisplay(); }
    void WeakVibrate() override { Rest().WeakVibrate(); }
    void PlayPopUpSound() override { Rest().PlayPopUpSound(); }
    void PlayVictorySound() override { Rest().PlayVictorySound(); }
    void PlayRefusalSound() override { Rest().PlayRefusalSound(); }
    SoundToken PlayPourSound(int clip) override { return Rest().PlayPourSound(clip); }
    void StopPourSound(SoundToken sound) override { Rest().StopPourSound(sound); }
    void PlayFillUpSound() override { Rest().PlayFillUpSound(); }

    // The board's events, on the event bus.
    void OnLevelStart() override;
    void OnNoSteps() override;
    void OnFirstGuideUpdate(int tapCount) override;

    // The board in the scene.
    void PlaySettleEffect() override;
    BottleController& TakeBottleFromPool() override;
    void ReclaimBottlesToPool() override;
    void LayoutBottles() override;
    void StartLevelChangeSlide() override;
    BottleController* RayCastBottle(float screenX, float screenY) override;
    void OnSelect(BottleController& bottle) override;
    void OnDeselect(BottleController& bottle) override;
    void PlayRefusalShake(BottleController& bottle) override;
    void MoveBottleToTarget(BottleController& giver, BottleController& target, float amount) override;
    void CapBottle(BottleController& bottle) override;
    void UncapBottle(BottleController& bottle) override;
    void HideWave(BottleController& bottle) override;
    void RefreshColors(BottleController& bottle) override;
    void RefreshHeights(BottleController& bottle) override;
    void RefreshRenderer(BottleController& bottle) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    BoardHooks* previous_;  // what was installed before; put back on destruction
    BoardHooks* rest_;
};

}  // namespace game

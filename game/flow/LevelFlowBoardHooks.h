#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/audio/AudioSourceComponent.h"
#include "game/board/BoardHooks.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace game {

class GameController;

// The board's hooks as the game scene answers them: the level flow's side (level state, the
// refusal reasons, FinishLevel, the database and the row heights, the board's events on the
// event bus, the challenge failed page and the board's sounds) here, everything the board draws,
// lays out and pools passed on to the board's own hooks.
// Installed over them while the level flow lives; on uninstall the board's hooks come back, if
// nothing else was installed meanwhile.
class LevelFlowBoardHooks final : public BoardHooks {
public:
    LevelFlowBoardHooks(GameController& controller, BoardHooks& boardSide);
    ~LevelFlowBoardHooks() override;
    LevelFlowBoardHooks(const LevelFlowBoardHooks&) = delete;
    LevelFlowBoardHooks& operator=(const LevelFlowBoardHooks&) = delete;

    void Install();
    void Uninstall();

    const LevelData* CurrentLevelData() const override;
    int CurLevelIndex() const override;
    bool EnterChallengeLevel() const override;
    bool EnterNormalChallengeLevel() const override;
    bool BottleIsTouched() const override;
    void SetBottleIsTouched(bool touched) override;
    void SetIsBottleFull(bool full) override;
    void SetIsColorWrong(bool wrong) override;
    void FinishLevel() override;
    const PuzzleDatabase* Database() const override;
    BoardRows Rows() const override;

    void OnLevelStart() override;
    void OnNoSteps() override;
    void OnFirstGuideUpdate(int tapCount) override;

    // The main page shows the steps left of a step-limited level; it registers how while it lives.
    static void SetChallengeStepsDisplay(std::function<void()> display);
    void UpdateChallengeSteps() override;
    void OpenChallengeLevelFailed() override;
    void BottleGuideDisplay() override { boardSide_.BottleGuideDisplay(); }
    void WeakVibrate() override { boardSide_.WeakVibrate(); }
    void PlayPopUpSound() override;
    void PlayVictorySound() override;
    void PlaySettleEffect() override { boardSide_.PlaySettleEffect(); }
    void PlayRefusalSound() override;
    SoundToken PlayPourSound(int clip) override;
    void StopPourSound(SoundToken sound) override;
    void PlayFillUpSound() override;

    BottleController& TakeBottleFromPool() override { return boardSide_.TakeBottleFromPool(); }
    void ReclaimBottlesToPool() override { boardSide_.ReclaimBottlesToPool(); }
    void LayoutBottles() override { boardSide_.LayoutBottles(); }
    void StartLevelChangeSlide() override { boardSide_.StartLevelChangeSlide(); }
    BottleController* RayCastBottle(float screenX, float screenY) override {
        return boardSide_.RayCastBottle(screenX, screenY);
    }

    void OnSelect(BottleController& bottle) override { boardSide_.OnSelect(bottle); }
    void OnDeselect(BottleController& bottle) override { boardSide_.OnDeselect(bottle); }
    void PlayRefusalShake(BottleController& bottle) override { boardSide_.PlayRefusalShake(bottle); }
    void MoveBottleToTarget(BottleController& giver, BottleController& target, float amount) override {
        boardSide_.MoveBottleToTarget(giver, target, amount);
    }
    void CapBottle(BottleController& bottle) override { boardSide_.CapBottle(bottle); }
    void UncapBottle(BottleController& bottle) override { boardSide_.UncapBottle(bottle); }
    void HideWave(BottleController& bottle) override { boardSide_.HideWave(bottle); }
    void RefreshColors(BottleController& bottle) override { boardSide_.RefreshColors(bottle); }
    void RefreshHeights(BottleController& bottle) override { boardSide_.RefreshHeights(bottle); }
    void RefreshRenderer(BottleController& bottle) override { boardSide_.RefreshRenderer(bottle); }

private:
    struct PlayingPour {
        SoundToken token = 0;
        engine::Ref<corvane::AudioSourceComponent> source;
        std::shared_ptr<const engine::AudioClip> clip;
    };

    GameController& controller_;
    std::vector<PlayingPour> pours_;
    SoundToken lastPourToken_ = 0;
    BoardHooks& boardSide_;
    bool installed_ = false;
};

}  // namespace game

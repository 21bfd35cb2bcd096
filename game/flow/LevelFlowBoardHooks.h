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

// The board's hooks as the game answers them: the level flow's state (level, series, the record's
// level index, the refusal reasons, FinishLevel, the database and the row heights), the board's
// events on the event bus, the challenge pages, the guide, vibration and the board's sounds.
// Installed over whatever hooks were installed while the level flow lives; on uninstall those
// come back, if nothing else was installed meanwhile.
class LevelFlowBoardHooks final : public BoardHooks {
public:
    explicit LevelFlowBoardHooks(GameController& controller);
    ~LevelFlowBoardHooks() override;
    LevelFlowBoardHooks(const LevelFlowBoardHooks&) = delete;
    LevelFlowBoardHooks& operator=(const LevelFlowBoardHooks&) = delete;

    void Install();
    void Uninstall();

    const LevelData* CurrentLevelData() const override;
    const PuzzleDatabase* Database() const override;
    LevelMode CurrentMode() const override;
    int CurLevelIndex() const override;
    BoardRows Rows() const override;

    bool BottleIsTouched() const override;
    void SetBottleIsTouched(bool touched) override;
    void SetIsBottleFull(bool full) override;
    void SetIsColorWrong(bool wrong) override;
    bool IsBottleFull() const override;
    bool IsColorWrong() const override;
    void FinishLevel() override;

    void OnLevelStart() override;
    void OnNoSteps() override;
    void OnFirstGuideUpdate(int tapCount) override;

    // The main page shows the steps left of a step-limited level; it registers how while it lives.
    static void SetChallengeStepsDisplay(std::function<void()> display);
    void UpdateChallengeSteps() override;
    void OpenChallengeLevelFailed() override;
    void BottleGuideDisplay() override;
    void WeakVibrate() override;

    void PlayPopUpSound() override;
    void PlayVictorySound() override;
    void PlayRefusalSound() override;
    SoundToken PlayPourSound(int clip) override;
    void StopPourSound(SoundToken sound) override;
    void PlayFillUpSound() override;

private:
    struct PlayingPour {
        SoundToken token = 0;
        engine::Ref<corvane::AudioSourceComponent> source;
        std::shared_ptr<const engine::AudioClip> clip;
    };

    GameController& controller_;
    std::vector<PlayingPour> pours_;
    SoundToken lastPourToken_ = 0;
    BoardHooks* previous_ = nullptr;  // installed before; back on uninstall
    bool installed_ = false;
};

}  // namespace game

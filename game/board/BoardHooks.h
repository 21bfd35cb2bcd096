#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/board/BottlePool.h"
#include "game/board/LevelData.h"

namespace game {

class BottleController;
struct PuzzleDatabase;

// Heights of the bottle rows as fractions of the screen height (the game configuration's
// bottlePosOneRow, bottlePosTwoRow1, bottlePosTowRow2).
struct BoardRows {
    float oneRow = 0.5f;
    float twoRowUpper = 0.66f;
    float twoRowLower = 0.38f;
};

// Identifies a playing sound so it can be stopped again; 0 is none.
using SoundToken = std::uint64_t;

// Everything the board asks of or tells the rest of the game: the level flow, the player record,
// the event bus, the pages, the guide, vibration, sound, effects, layout, pools and the bottle's
// animation. The board calls only these; the game installs an implementation that forwards to the
// real systems. Every call comes from the main thread.
class BoardHooks {
public:
    virtual ~BoardHooks() = default;

    // The installed hooks, or StandaloneBoardHooks when none are installed.
    static BoardHooks& Current();
    // The installed hooks, or nullptr when none are installed.
    static BoardHooks* Installed();
    // Installs hooks (not owned); nullptr returns to the standalone ones.
    static void Install(BoardHooks* hooks);

    // Level flow (GameController) and the player record.
    virtual const LevelData* CurrentLevelData() const = 0;
    virtual int CurLevelIndex() const = 0;  // the record's curLevelIndex
    virtual bool EnterChallengeLevel() const = 0;
    virtual bool EnterNormalChallengeLevel() const = 0;
    virtual bool BottleIsTouched() const = 0;
    virtual void SetBottleIsTouched(bool touched) = 0;
    virtual void SetIsBottleFull(bool full) = 0;
    virtual void SetIsColorWrong(bool wrong) = 0;
    virtual void FinishLevel() = 0;
    // The puzzle database of the run (palette, catalogues, camera sizes, bottle size), or nullptr.
    virtual const PuzzleDatabase* Database() const = 0;
    virtual BoardRows Rows() const = 0;

    // Events of the board.
    virtual void OnLevelStart() = 0;
    virtual void OnNoSteps() = 0;
    virtual void OnFirstGuideUpdate(int tapCount) = 0;

    // Pages, guide, vibration, sound and effects.
    virtual void UpdateChallengeSteps() = 0;
    virtual void OpenChallengeLevelFailed() = 0;
    virtual void BottleGuideDisplay() = 0;
    virtual void WeakVibrate() = 0;
    virtual void PlayPopUpSound() = 0;
    virtual void PlayVictorySound() = 0;
    virtual void PlaySettleEffect() = 0;
    virtual void PlayRefusalSound() = 0;             // AudioConfig.PourNegeative
    virtual SoundToken PlayPourSound(int clip) = 0;  // AudioConfig.Pour[clip], 0 for one unit
    virtual void StopPourSound(SoundToken sound) = 0;
    virtual void PlayFillUpSound() = 0;  // AudioConfig.FillUp

    // Pools, layout and the level-change slide. The slide must call BottlesManager::RebuildBoard
    // once the outgoing board is out of sight.
    virtual BottleController& TakeBottleFromPool() = 0;
    virtual void ReclaimBottlesToPool() = 0;
    virtual void LayoutBottles() = 0;
    virtual void StartLevelChangeSlide() = 0;

    // The screen ray cast of a tap: the bottle under the pointer, or nullptr.
    virtual BottleController* RayCastBottle(float screenX, float screenY) = 0;

    // The bottle's animation and rendering.
    virtual void OnSelect(BottleController& bottle) = 0;
    virtual void OnDeselect(BottleController& bottle) = 0;
    // Must end with bottle.VibrationEndEvent(), or the bottle ignores taps for good.
    virtual void PlayRefusalShake(BottleController& bottle) = 0;
    // Starts the animated pour move; it drives the giver's pour steps and then the board's
    // end-of-move checks (see PourMoveStepper for the order).
    virtual void MoveBottleToTarget(BottleController& giver, BottleController& target, float amount) = 0;
    virtual void CapBottle(BottleController& bottle) = 0;
    virtual void UncapBottle(BottleController& bottle) = 0;
    virtual void HideWave(BottleController& bottle) = 0;
    virtual void RefreshColors(BottleController& bottle) = 0;
    virtual void RefreshHeights(BottleController& bottle) = 0;
    virtual void RefreshRenderer(BottleController& bottle) = 0;  // capacity, colours and heights
};

// The board without the rest of the game: level flow state kept in plain fields, bottles from a
// pool of its own, no animation. A pour move stays in flight until someone steps it
// (PourMoveStepper); the refusal shake ends at once; the level-change slide waits for
// PlayPendingSlide. Tests derive from it to watch the calls.
class StandaloneBoardHooks : public BoardHooks {
public:
    const LevelData* CurrentLevelData() const override { return levelData ? &*levelData : nullptr; }
    int CurLevelIndex() const override { return curLevelIndex; }
    bool EnterChallengeLevel() const override { return enterChallengeLevel; }
    bool EnterNormalChallengeLevel() const override { return enterNormalChallengeLevel; }
    bool BottleIsTouched() const override { return bottleIsTouched; }
    void SetBottleIsTouched(bool touched) override { bottleIsTouched = touched; }
    void SetIsBottleFull(bool full) override { isBottleFull = full; }
    void SetIsColorWrong(bool wrong) override { isColorWrong = wrong; }
    void FinishLevel() override {}
    const PuzzleDatabase* Database() const override { return database.get(); }
    BoardRows Rows() const override { return rows; }

    void OnLevelStart() override {}
    void OnNoSteps() override {}
    void OnFirstGuideUpdate(int) override {}

    void UpdateChallengeSteps() override {}
    void OpenChallengeLevelFailed() override {}
    void BottleGuideDisplay() override {}
    void WeakVibrate() override {}
    void PlayPopUpSound() override {}
    void PlayVictorySound() override {}
    void PlaySettleEffect() override {}
    void PlayRefusalSound() override {}
    SoundToken PlayPourSound(int) override { return 0; }
    void StopPourSound(SoundToken) override {}
    void PlayFillUpSound() override {}

    BottleController& TakeBottleFromPool() override { return pool_.GetPooledObject(); }
    void ReclaimBottlesToPool() override { pool_.ReturnToPoolEverything(); }
    void LayoutBottles() override;
    void StartLevelChangeSlide() override { slidePending_ = true; }
    // Runs the rebuild of a started slide; false when no slide was pending.
    bool PlayPendingSlide();

    BottleController* RayCastBottle(float, float) override { return nullptr; }

    void OnSelect(BottleController&) override {}
    void OnDeselect(BottleController&) override {}
    void PlayRefusalShake(BottleController& bottle) override;
    void MoveBottleToTarget(BottleController&, BottleController&, float) override {}
    void CapBottle(BottleController&) override {}
    void UncapBottle(BottleController&) override {}
    void HideWave(BottleController&) override {}
    void RefreshColors(BottleController&) override {}
    void RefreshHeights(BottleController&) override {}
    void RefreshRenderer(BottleController&) override {}

    std::optional<LevelData> levelData;
    int curLevelIndex = 0;
    bool enterChallengeLevel = false;
    bool enterNormalChallengeLevel = false;
    bool bottleIsTouched = false;
    bool isBottleFull = false;
    bool isColorWrong = false;
    std::shared_ptr<const PuzzleDatabase> database;
    BoardRows rows;

private:
    StandInBottlePool pool_;
    bool slidePending_ = false;
};

// Installs hooks for its lifetime and puts the previous ones back afterwards.
class ScopedBoardHooks {
public:
    explicit ScopedBoardHooks(BoardHooks& hooks);
    ~ScopedBoardHooks();
    ScopedBoardHooks(const ScopedBoardHooks&) = delete;
    ScopedBoardHooks& operator=(const ScopedBoardHooks&) = delete;

private:
    BoardHooks* previous_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/board/BoardLayout.h"
#include "game/board/model/LevelData.h"
#include "game/board/model/LevelMode.h"

namespace game {

struct PuzzleDatabase;

// Identifies a playing sound so it can be stopped again; 0 is none.
using SoundToken = std::uint64_t;

// What the board asks of and tells the rest of the game: the level flow and the player record,
// the event bus, the pages and the guide, sound and vibration. Everything else (its bottles'
// look and motion, pools, layout, the level-change slide, the tap ray cast, effects) the board
// does itself. The level flow implements it (LevelFlowBoardHooks) and installs it while it
// lives; without it the board plays on StandaloneBoardHooks. Every call comes from the main
// thread.
class BoardHooks {
public:
    virtual ~BoardHooks() = default;

    // The installed hooks, or a shared StandaloneBoardHooks when none are installed.
    static BoardHooks& Current();
    // The installed hooks, or nullptr when none are installed.
    static BoardHooks* Installed();
    // Installs hooks (not owned); nullptr returns to the standalone ones.
    static void Install(BoardHooks* hooks);

    // The level on the board and the run's puzzle database (palette, catalogues, camera sizes,
    // bottle size); either may be nullptr.
    virtual const LevelData* CurrentLevelData() const = 0;
    virtual const PuzzleDatabase* Database() const = 0;
    // The series of the level on the board; its step limit counts only outside the normal one.
    virtual LevelMode CurrentMode() const = 0;
    virtual int CurLevelIndex() const = 0;  // the record's curLevelIndex
    virtual BoardRows Rows() const = 0;

    // What the level flow keeps of the player's taps, and the end of a solved level.
    virtual bool BottleIsTouched() const = 0;
    virtual void SetBottleIsTouched(bool touched) = 0;
    virtual void SetIsBottleFull(bool full) = 0;
    virtual void SetIsColorWrong(bool wrong) = 0;
    // Why the latest refused pour was refused (read by the guide's tips).
    virtual bool IsBottleFull() const = 0;
    virtual bool IsColorWrong() const = 0;
    virtual void FinishLevel() = 0;

    // Events of the board: the first tap of a level, a stuck board, a tap of the first level.
    virtual void OnLevelStart() = 0;
    virtual void OnNoSteps() = 0;
    virtual void OnFirstGuideUpdate(int tapCount) = 0;

    // Pages and the guide.
    virtual void UpdateChallengeSteps() = 0;
    virtual void OpenChallengeLevelFailed() = 0;
    virtual void BottleGuideDisplay() = 0;

    // Vibration and sound.
    virtual void WeakVibrate() = 0;
    virtual void PlayPopUpSound() = 0;
    virtual void PlayVictorySound() = 0;
    virtual void PlayRefusalSound() = 0;             // AudioConfig.PourNegeative
    virtual SoundToken PlayPourSound(int clip) = 0;  // AudioConfig.Pour[clip], 0 for one unit
    virtual void StopPourSound(SoundToken sound) = 0;
    virtual void PlayFillUpSound() = 0;  // AudioConfig.FillUp
};

// The rest of the game as plain fields, for the board on its own (rule tests, tools, benchmarks):
// no events, pages, sounds or vibration. Tests derive from it to watch the calls.
class StandaloneBoardHooks : public BoardHooks {
public:
    const LevelData* CurrentLevelData() const override { return levelData ? &*levelData : nullptr; }
    const PuzzleDatabase* Database() const override { return database.get(); }
    LevelMode CurrentMode() const override { return mode; }
    int CurLevelIndex() const override { return curLevelIndex; }
    BoardRows Rows() const override { return rows; }

    bool BottleIsTouched() const override { return bottleIsTouched; }
    void SetBottleIsTouched(bool touched) override { bottleIsTouched = touched; }
    void SetIsBottleFull(bool full) override { isBottleFull = full; }
    void SetIsColorWrong(bool wrong) override { isColorWrong = wrong; }
    bool IsBottleFull() const override { return isBottleFull; }
    bool IsColorWrong() const override { return isColorWrong; }
    void FinishLevel() override {}

    void OnLevelStart() override {}
    void OnNoSteps() override {}
    void OnFirstGuideUpdate(int) override {}

    void UpdateChallengeSteps() override {}
    void OpenChallengeLevelFailed() override {}
    void BottleGuideDisplay() override {}

    void WeakVibrate() override {}
    void PlayPopUpSound() override {}
    void PlayVictorySound() override {}
    void PlayRefusalSound() override {}
    SoundToken PlayPourSound(int) override { return 0; }
    void StopPourSound(SoundToken) override {}
    void PlayFillUpSound() override {}

    std::optional<LevelData> levelData;
    std::shared_ptr<const PuzzleDatabase> database;
    LevelMode mode = LevelMode::Normal;
    int curLevelIndex = 0;
    BoardRows rows;
    bool bottleIsTouched = false;
    bool isBottleFull = false;
    bool isColorWrong = false;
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

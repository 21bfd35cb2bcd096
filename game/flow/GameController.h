#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "game/board/model/LevelData.h"
#include "game/board/model/LevelMode.h"
#include "game/board/model/PuzzleDatabase.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextLabel.h"

namespace game {

class LevelFlowBoardHooks;

// The level flow of the game scene. When created it grants the default cosmetics on a first
// start, makes the bottle and spout pools, counts login days and starts the saved level. It
// starts normal, challenge and normal-challenge levels, finishes the level the board reports
// solved, picks the next normal level and counts the speed-up bonus down. The board must exist
// before this object is created: the start-up builds the board's pools and its first level.
//
// Level state is class-wide (one board per process); the templates, the database and the
// counters of the pages are per instance.
class GameController : public corvane::Singleton<GameController> {
public:
    static constexpr std::string_view kTypeName = "GameController";
    static constexpr std::string_view SpeedUpTerm = "idt_SpeedUp";

    GameController();
    ~GameController() override;

    // ---- Level flow ----

    void StartLevel(int levelIndex);
    void StartChallengeLevel(int levelIndex);
    void StartNormalChallengeLevel(int levelIndex);
    // Ends the level and opens its complete page; only the first call after a start acts (the
    // main page is open until then).
    void FinishLevel();
    // Both start the normal level after the record's, or the first one after the last level or
    // when the record's index is outside the database; the argument is not used.
    void NextLevel(bool withTransition);
    void CalcuNextLevel(bool withTransition);
    // The login-day count, from the device's local time.
    void TimeCheck();

    // "HH:MM:SS" with at least two digits each: 3725 -> "01:02:05", 360000 -> "100:00:00".
    static std::string invertTime(int leftseconds);

    // ---- Class-wide state ----

    static int CurLevelIndex() { return curLevelIndex_; }
    static void SetCurLevelIndex(int index) { curLevelIndex_ = index; }
    static int CurChallengeLevelIndex() { return curChallengeLevelIndex_; }
    static void SetCurChallengeLevelIndex(int index) { curChallengeLevelIndex_ = index; }
    static int CurNormalChallengeLevelIndex() { return curNormalChallengeLevelIndex_; }
    static void SetCurNormalChallengeLevelIndex(int index) { curNormalChallengeLevelIndex_ = index; }
    // The definition on the board; nullptr before the first start.
    static const game::LevelData* LevelData() { return levelData_ ? &*levelData_ : nullptr; }
    static void SetLevelData(std::optional<game::LevelData> level) { levelData_ = std::move(level); }
    // The live controller's database; nullptr without one (never creates a controller).
    static const PuzzleDatabase* LevelDatabase();
    static bool IsBottleFull() { return isBottleFull_; }
    static void SetIsBottleFull(bool full) { isBottleFull_ = full; }
    static bool IsColorWrong() { return isColorWrong_; }
    static void SetIsColorWrong(bool wrong) { isColorWrong_ = wrong; }
    static bool EnterChallengeLevel() { return enterChallengeLevel_; }
    static void SetEnterChallengeLevel(bool entered) { enterChallengeLevel_ = entered; }
    static bool EnterNormalChallengeLevel() { return enterNormalChallengeLevel_; }
    static void SetEnterNormalChallengeLevel(bool entered) { enterNormalChallengeLevel_ = entered; }
    static int NewNormalChallengeEnteredIndex() { return newNormalChallengeEnteredIndex_; }
    static void SetNewNormalChallengeEnteredIndex(int index) { newNormalChallengeEnteredIndex_ = index; }
    // Raised when the withdrawal records are first listed; nothing reads it yet.
    static bool CanRefresh() { return canRefresh_; }
    static void SetCanRefresh(bool refresh) { canRefresh_ = refresh; }

    // The series a started level belongs to, as the flags tell it (challenge first).
    static LevelMode CurrentMode();
    // The state dump's "level": mode, index of the level on the board, its restriction, and how
    // often a finished level opened its complete page this run (and which page it was).
    static nlohmann::ordered_json DumpJson();

    // Forgets the class-wide state (tests, a new session).
    static void ResetClassState();

    // ---- Per instance ----

    // Set by the scene before the object is created; without them the start-up loads the
    // database "PuzzleDatabase" and the templates "Prefabs/Bottle" and "Prefabs/Spout".
    void SetLevelDatabase(std::shared_ptr<const PuzzleDatabase> database) {
        levelDatabase_ = std::move(database);
    }
    void SetTemplates(std::shared_ptr<const engine::PrefabTemplate> bottle,
                      std::shared_ptr<const engine::PrefabTemplate> spout);
    const std::shared_ptr<const engine::PrefabTemplate>& BottleTemplate() const { return bottleTemplate_; }
    const std::shared_ptr<const engine::PrefabTemplate>& SpoutTemplate() const { return spoutTemplate_; }

    float WatchADTimes() const { return watchADTimes_; }
    void SetWatchADTimes(float times) { watchADTimes_ = times; }
    bool IsNormalChallengePageInit() const { return isNormalChallengePageInit_; }
    void SetIsNormalChallengePageInit(bool built) { isNormalChallengePageInit_ = built; }
    bool BottleIsTouched() const { return bottleIsTouched_; }
    void SetBottleIsTouched(bool touched) { bottleIsTouched_ = touched; }

    // The main page's time text, where the speed-up countdown shows; none until the page sets it.
    void SetTimeText(engine::Ref<engine::TextLabel> timeText) { timeText_ = std::move(timeText); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

private:
    void LoadMissingAssets();
    void CreatePools();
    // Every kind of start rebuilds the board for LevelData and opens the main page.
    void RebuildBoard();
    void OpenMainPage();
    // False (with an error) when the database has no normal level to fall back on, which would
    // otherwise make StartLevel and CalcuNextLevel call each other for ever.
    bool CanFallBackToNormalLevels() const;
    void OpenCompletePage(std::string_view completePage);
    void CountDownSpeedUp();
    void ShowTimeText(const std::string& text);

    static inline int curLevelIndex_ = 0;
    static inline int curChallengeLevelIndex_ = 0;
    static inline int curNormalChallengeLevelIndex_ = 0;
    static inline std::optional<game::LevelData> levelData_;
    static inline bool isBottleFull_ = false;
    static inline bool isColorWrong_ = false;
    static inline bool enterChallengeLevel_ = false;
    static inline bool enterNormalChallengeLevel_ = false;
    static inline int newNormalChallengeEnteredIndex_ = 0;
    static inline bool canRefresh_ = false;
    // What the dump reports of the level on the board.
    // The controller of the loaded game scene; a Component reference, as the class is still
    // incomplete here.
    static inline engine::Ref<engine::Component> live_;
    static inline int playingLevelIndex_ = 0;
    static inline int completions_ = 0;
    static inline std::string lastCompletePage_;

    std::shared_ptr<const PuzzleDatabase> levelDatabase_;
    std::shared_ptr<const engine::PrefabTemplate> bottleTemplate_;
    std::shared_ptr<const engine::PrefabTemplate> spoutTemplate_;
    std::unique_ptr<LevelFlowBoardHooks> boardHooks_;
    engine::Ref<engine::TextLabel> timeText_;
    float watchADTimes_ = 0.0f;
    bool isNormalChallengePageInit_ = false;
    bool bottleIsTouched_ = false;
};

}  // namespace game

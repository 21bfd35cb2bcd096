/*
 * Drives the game from level to level: it loads the database and templates, starts a level of one
 * of three modes, reacts to a win and moves on. A start copies the level, rebuilds the board and
 * opens the main page; FinishLevel closes that page and opens the one for the mode that was won.
 * CalcuNextLevel then advances the saved index and starts the next normal level. It also counts
 * login days and runs down the speed-up time. The two enter flags decide which mode a win belongs
 * to.
 */
#include "game/flow/GameController.h"

#include <fmt/format.h>

#include "framework/record/RecordManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "game/board/BoardScene.h"
#include "game/board/BottlesManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Economy.h"
#include "game/flow/LevelFlowBoardHooks.h"
#include "platform/base/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/DeviceClock.h"

namespace game {
namespace {

constexpr std::string_view kDatabasePath = "PuzzleDatabase";

// Analytics gets level numbers counted from 1, so index 0 is reported as "1".
std::string LevelId(int levelIndex) {
    return std::to_string(levelIndex + 1);
}

corvane::RecordData& Record() {
    return corvane::RecordManager::Data();
}

// A null level is treated like one without a restriction, which lets DumpJson run before any level
// has started.
std::string_view RestrictionName(const LevelData* level) {
    switch (level ? level->restrictType : RestrictType::None) {
        case RestrictType::Time:
            return "Time";
        case RestrictType::Steps:
            return "Steps";
        case RestrictType::Bottles:
            return "Bottles";
        case RestrictType::None:
            break;
    }
    return "None";
}

}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

// Reaches the database through the live controller and gives nullptr when there is no controller
// or its database did not load.
const PuzzleDatabase* GameController::LevelDatabase() {
    auto* controller = static_cast<GameController*>(live_.Get());
    return controller ? controller->levelDatabase_.get() : nullptr;
}

// Templates given before OnCreated take precedence, since LoadMissingAssets fills only those still
// null.
void GameController::SetTemplates(std::shared_ptr<const engine::PrefabTemplate> bottle,
                                  std::shared_ptr<const engine::PrefabTemplate> spout) {
    bottleTemplate_ = std::move(bottle);
    spoutTemplate_ = std::move(spout);
}

// The order matters: live_ comes first so that LevelDatabase answers during the rest of the
// set-up, and the hooks and pools are in place before StartLevel rebuilds a board.
void GameController::OnCreated() {
    live_ = engine::Ref<engine::Component>(static_cast<engine::Component*>(this));
    LoadMissingAssets();
    boardHooks_ = std::make_unique<LevelFlowBoardHooks>(*this);
    boardHooks_->Install();
    if (levelDatabase_) {
        Economy::GrantDefaultCosmetics(Record(), *levelDatabase_);
    }
    CreatePools();
    TimeCheck();
    StartLevel(Record().CurLevelIndex());
}

void GameController::LoadMissingAssets() {
    if (!levelDatabase_) {
        try {
            // A database that fails to load leaves the pointer null. The controller still comes
            // up, but each start then ends in CanFallBackToNormalLevels with an error in the log.
            levelDatabase_ = PuzzleDatabase::Load(kDatabasePath);
        } catch (const InvalidPuzzleDatabase& error) {
            engine::Log::Errorf("GameController: no playable puzzle database: {}", error.what());
        }
    }
    if (!bottleTemplate_) {
        bottleTemplate_ = engine::Prefabs::Load(BoardScene::BottleTemplatePath);
    }
    if (!spoutTemplate_) {
        spoutTemplate_ = engine::Prefabs::Load(BoardScene::SpoutTemplatePath);
    }
}

void GameController::CreatePools() {
    BottlesManager::InitBottlePool(bottleTemplate_);
    BottlesManager::InitSpoutPool(spoutTemplate_);
}

// Guards the mutual calls between the start methods and CalcuNextLevel. With no normal level,
// CalcuNextLevel would choose index 0, StartLevel would find nothing there and call it again
// without end.
bool GameController::CanFallBackToNormalLevels() const {
    if (levelDatabase_ && !levelDatabase_->LevelData.empty()) {
        return true;
    }
    engine::Log::Error("GameController: the puzzle database has no normal level; no level is started");
    return false;
}

void GameController::StartLevel(int levelIndex) {
    // Set even when the level turns out to be missing; the fallback calls this method again and
    // overwrites it with the chosen index.
    curLevelIndex_ = levelIndex;
    const game::LevelData* level = levelDatabase_ ? levelDatabase_->GetLevel(levelIndex) : nullptr;
    if (!level) {
        engine::Log::Warningf("level {} is null", levelIndex);
        if (CanFallBackToNormalLevels()) {
            CalcuNextLevel(false);
        }
        return;
    }
    // The level is copied, so the one in play does not depend on the database entry afterwards.
    levelData_ = *level;
    playingLevelIndex_ = levelIndex;
    corvane::AnalyticsManager::OnLevelStart(LevelId(levelIndex), AnalyticsSceneOf(LevelMode::Normal));
    RebuildBoard();
    bottleIsTouched_ = false;
    OpenMainPage();
}

// Leaves curLevelIndex_ alone, so the place in the normal series survives the challenge. A missing
// challenge level falls back to the next normal level.
void GameController::StartChallengeLevel(int levelIndex) {
    const game::LevelData* level = levelDatabase_ ? levelDatabase_->GetChallengeLevel(levelIndex) : nullptr;
    if (!level) {
        engine::Log::Warningf("level {} is null", levelIndex);
        if (CanFallBackToNormalLevels()) {
            CalcuNextLevel(false);
        }
        return;
    }
    levelData_ = *level;
    playingLevelIndex_ = levelIndex;
    enterChallengeLevel_ = true;
    corvane::AnalyticsManager::OnLevelStart(LevelId(levelIndex), AnalyticsSceneOf(LevelMode::Challenge));
    RebuildBoard();
    OpenMainPage();
}

void GameController::StartNormalChallengeLevel(int levelIndex) {
    const game::LevelData* level =
        levelDatabase_ ? levelDatabase_->GetNormalChallengeLevel(levelIndex) : nullptr;
    if (!level) {
        if (CanFallBackToNormalLevels()) {
            CalcuNextLevel(false);
        }
        return;
    }
    levelData_ = *level;
    playingLevelIndex_ = levelIndex;
    engine::Log::Infof("nc{}", enterNormalChallengeLevel_ ? "True" : "False");
    corvane::AnalyticsManager::OnLevelStart(LevelId(levelIndex),
                                            AnalyticsSceneOf(LevelMode::NormalChallenge));
    RebuildBoard();
    enterNormalChallengeLevel_ = true;
    OpenMainPage();
}

// The extra bottle flag is cleared before the bottles are set up, so each level starts without the
// extra bottle of the one before.
void GameController::RebuildBoard() {
    BottlesManager::SetExtraEmptyBottleGetted(false);
    BottlesManager::InitBottles();
}

void GameController::OpenMainPage() {
    if (auto config = ConfigManager::UIConfig()) {
        corvane::UIManager::Open(config->Main);
    }
}

// Only a win with the main page open counts; without the UI configuration or that page nothing
// changes. Each mode reports its win, updates its own counters and opens its own complete page.
// The record is not saved here: CalcuNextLevel does that when play moves on.
void GameController::FinishLevel() {
    const auto config = ConfigManager::UIConfig();
    if (!config || !corvane::UIManager::IsOpened(config->Main)) {
        return;
    }
    corvane::UIManager::Close(config->Main);
    corvane::RecordData& record = Record();
    if (enterChallengeLevel_) {
        enterChallengeLevel_ = false;
        corvane::AnalyticsManager::OnLevelWin(LevelId(curChallengeLevelIndex_),
                                              AnalyticsSceneOf(LevelMode::Challenge));
        record.GETRewardTimes += 1;
        OpenCompletePage(config->ChallengeLevelSettle);
        // CalcuNextLevel adds 1 to the index, so taking 1 off here brings the player back to the
        // normal level they had reached: 7 becomes 6 and then 7 again. From index 0 this gives -1,
        // which CalcuNextLevel accepts for that reason.
        record.SetCurLevelIndex(record.CurLevelIndex() - 1);
    } else if (enterNormalChallengeLevel_) {
        enterNormalChallengeLevel_ = false;
        corvane::AnalyticsManager::OnLevelWin(LevelId(curNormalChallengeLevelIndex_),
                                              AnalyticsSceneOf(LevelMode::NormalChallenge));
        record.NormalChallengeIndex += 1;
        OpenCompletePage(config->NormalChallengeLevelSettle);
        record.SetCurLevelIndex(record.CurLevelIndex() - 1);
    } else {
        corvane::AnalyticsManager::OnLevelWin(LevelId(curLevelIndex_), AnalyticsSceneOf(LevelMode::Normal));
        if (record.SpeedUpScale != 1) {
            corvane::TimeManager::SetSpeed(1.0f);
        }
        OpenCompletePage(config->Settle);
    }
}

// Both win counter and page name exist for DumpJson, and are set before the page opens.
void GameController::OpenCompletePage(std::string_view completePage) {
    ++completions_;
    lastCompletePage_ = std::string(corvane::UIManager::PageName(completePage));
    corvane::UIManager::Open(completePage);
}

void GameController::NextLevel(bool /*withTransition*/) {
    CalcuNextLevel(false);
}

// The new index is saved before the level starts, so quitting during the level resumes at it. With
// 10 levels, index 3 leads to 4, and 9 leads back to 0.
void GameController::CalcuNextLevel(bool /*withTransition*/) {
    if (!CanFallBackToNormalLevels()) {
        return;
    }
    corvane::RecordData& record = Record();
    const int current = record.CurLevelIndex();
    const int levelCount = static_cast<int>(levelDatabase_->LevelData.size());
    // After the last level the game starts again at the first. An index the database does not
    // hold (a save from a longer database, or an edited one) lands on the first level too, in
    // this one step: walking there level by level would save at every missing index.
    const int chosen = current >= -1 && current < levelCount - 1 ? current + 1 : 0;
    record.SetCurLevelIndex(chosen);
    corvane::RecordManager::Save();
    StartLevel(chosen);
}

void GameController::TimeCheck() {
    corvane::RecordData& record = Record();
    const engine::LocalDateTime now = engine::DeviceClock::Now();
    const int year = now.Year();
    const int month = now.Month();
    const int day = now.Day();
    const int hour = now.Hour();
    auto storeNow = [&] {
        record.day = day;
        record.hour = hour;
        record.month = month;
        record.year = year;
    };
    // All three zero means no login was ever stored, as a real date has no day or month 0. The
    // first start only records the time and adds no login day.
    if (record.day == 0 && record.hour == 0 && record.month == 0) {
        storeNow();
        return;
    }
    // A new login day starts at the hour of the last login, or with the calendar when that is
    // unambiguous; the tests mirror the designers' table in this order.
    const bool newDay =
        (day - record.day >= 1 && hour >= record.hour) || (day - record.day > 1) ||
        (month - record.month >= 1 && hour >= record.hour) || (day != 1 && month - record.month > 0) ||
        (year - record.year >= 1 && hour >= record.hour) || (day != 1 && year - record.year >= 1);
    if (newDay) {
        record.loginDayNum += 1;
    }
    // The time is stored whether or not a day was counted, so the next start is compared with this
    // one and not with the last counted login.
    storeNow();
    corvane::RecordManager::Save();
}

// Splits whole seconds into two-digit parts: 3725 gives 1 hour, 62 - 60 = 2 minutes and 5 seconds,
// shown as "01:02:05".
std::string GameController::invertTime(int leftseconds) {
    const int hours = leftseconds / 3600;
    const int minutes = leftseconds / 60 - hours * 60;
    const int seconds = leftseconds % 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void GameController::OnFrame() {
    CountDownSpeedUp();
}

// A scale of 1 means no speed-up is running, and the label is then left untouched. Otherwise each
// frame takes its share off LeftTime and shows the rest.
void GameController::CountDownSpeedUp() {
    corvane::RecordData& record = Record();
    if (record.SpeedUpScale == 1) {
        return;
    }
    // The engine runs at the speed-up factor, so this counts real seconds.
    record.LeftTime -=
        static_cast<float>(engine::Clock::DeltaTime()) / static_cast<float>(record.SpeedUpScale);
    ShowTimeText(invertTime(static_cast<int>(record.LeftTime)));
    // Once the time is used up, scale, time and engine speed go back to normal together. The label
    // is set last, so its term replaces the time just shown.
    if (record.LeftTime < 0.0f) {
        record.SpeedUpScale = 1;
        record.LeftTime = 0.0f;
        watchADTimes_ = 0.0f;
        corvane::TimeManager::SetSpeed(1.0f);
        if (engine::TextLabel* label = timeText_.Get()) {
            label->SetTerm(std::string(SpeedUpTerm));
        }
    }
}

void GameController::ShowTimeText(const std::string& text) {
    if (engine::TextLabel* label = timeText_.Get()) {
        label->SetText(text);
    }
}

void GameController::OnDisabled() {
    StopAllTasks();
}

// The hooks were built on this object, so they are removed before the base class finishes the
// teardown.
void GameController::OnDestroyed() {
    if (boardHooks_) {
        boardHooks_->Uninstall();
    }
    Singleton<GameController>::OnDestroyed();
}

void GameController::OnAppQuit() {
    corvane::RecordManager::Save();
}

// The challenge flag is tested first, in the same order as FinishLevel, so both agree on the mode.
LevelMode GameController::CurrentMode() {
    if (enterChallengeLevel_) {
        return LevelMode::Challenge;
    }
    if (enterNormalChallengeLevel_) {
        return LevelMode::NormalChallenge;
    }
    return LevelMode::Normal;
}

// Reports playingLevelIndex_, which all three start methods set, so the index belongs to the
// series named by the mode. CurrentMode follows the enter flags, which FinishLevel clears, so
// after a win the mode reads as normal until another start.
nlohmann::ordered_json GameController::DumpJson() {
    nlohmann::ordered_json level;
    level["mode"] = NameOf(CurrentMode());
    level["index"] = playingLevelIndex_;
    level["restriction"] = RestrictionName(LevelData());
    level["completions"] = completions_;
    level["completePage"] = lastCompletePage_;
    return level;
}

// Puts the level progress, flags and completion counters back to their initial values. The player
// record, database and templates are not touched.
void GameController::ResetClassState() {
    curLevelIndex_ = 0;
    curChallengeLevelIndex_ = 0;
    curNormalChallengeLevelIndex_ = 0;
    levelData_.reset();
    isBottleFull_ = false;
    isColorWrong_ = false;
    enterChallengeLevel_ = false;
    enterNormalChallengeLevel_ = false;
    newNormalChallengeEnteredIndex_ = 0;
    canRefresh_ = false;
    playingLevelIndex_ = 0;
    completions_ = 0;
    lastCompletePage_.clear();
}

}  // namespace game

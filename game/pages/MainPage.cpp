/*
 * Drives the page over the board: which aids can be pressed, what a press costs, and how a
 * challenge limit is displayed. OnOpen first greys the aids, then applies the rule of each one,
 * and finally lays the challenge settings over the result. Between openings, events update texts
 * and slides, while OnFrame looks for a reward video and runs the challenge clock. Video readiness
 * lives in canShow_, which is shared by the whole class, so the aids' rules must run after it has
 * been refreshed. The board and the level flow reach the newest page through livePage.
 */
#include "game/pages/MainPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/audio/AudioManager.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/time/TimeManager.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Economy.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelFlowBoardHooks.h"
#include "game/flow/OfflineTimeManager.h"
#include "game/pages/CashText.h"
#include "game/pages/OpenPage.h"
#include "game/pages/Placements.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/loc/Loc.h"
#include "platform/render/Camera.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectPlacement.h"

namespace game {
namespace {

using corvane::AdsManager;
using corvane::AnalyticsManager;
using corvane::RecordManager;
using corvane::UIConfig;

// The page created last, which the board and the level flow reach through the class.
engine::Ref<MainPage> livePage;

// Takes a 0-based index, so index 0 reads " 1 ". UpdateLevel passes its levelCount here unchanged,
// which means that event has to carry an index as well.
std::string LevelNumberText(int levelIndex) {
    return fmt::format(" {} ", levelIndex + 1);
}

// The level number a player reads on a locked series button: the series opens with the first
// level index past `afterLevel`.
std::string OpeningLevelNumber(int afterLevel) {
    // A series opens when the index is greater than `afterLevel`. For 3 the first such index is 4,
    // which the player sees as level 5: one step past the threshold, one more from index to
    // number.
    return std::to_string(afterLevel + 1 + 1);
}

}  // namespace

void MainPage::ResetClassState() {
    livePage.Reset();
    canShow_ = false;
}

// Gives null before a page exists or when the layout has no such label, so callers have to check
// the result.
engine::TextLabel* MainPage::TimeText() {
    return livePage ? livePage->timeText_.Get() : nullptr;
}

// ---- Lifecycle ----

void MainPage::OnPageCreated() {
    livePage = this;
    if (GameController* controller = RunningLevelFlow()) {
        controller->SetTimeText(timeText_.Ref());
    }
    ListenToEvents();
    // The hook gets a static method, which finds its page through livePage. That is why livePage
    // is set at the top of this method, before the board can call back.
    LevelFlowBoardHooks::SetChallengeStepsDisplay(&MainPage::UpdateChallengeSteps);
}

// OnCoinUpdate has two handlers: one writes the balance, the other works out again whether the red
// dot for something affordable is due.
void MainPage::ListenToEvents() {
    Listen("OnLevelUpdate", &MainPage::UpdateLevel);
    Listen("OnCoinUpdate", &MainPage::UpdateCoin);
    Listen("OnCashUpdate", &MainPage::UpdateCashPool);
    Listen("OnEnterChallengeLevel", &MainPage::ClearPage);
    Listen("OnNoSteps", &MainPage::NoStepsAnim);
    Listen("OnButtonSetFalse", &MainPage::BtnInteractFalse);
    Listen("OnLevelStart", &MainPage::LevelStartAndBtnHide);
    Listen("OnCoinUpdate", &MainPage::SetRewardUnlockSuggest);
}

// BtnAnim takes the buttons' current positions as the place they return to, so it has to run
// before anything has slid them.
void MainPage::OnFirstFrame() {
    btnMoreGame_.SetShown(false);
    BtnAnim();
}

void MainPage::OnPageDestroyed() {
    LevelFlowBoardHooks::SetChallengeStepsDisplay(nullptr);
    // The no-steps pulse loops for ever and the slides can be replayed, so none of these tweens
    // can be left to end by itself once the page goes.
    for (engine::Tween* tween :
         {&skipTweener_, &challengeTweener_, &signInTweener_, &speedUpTweener_, &noStepsPulse_}) {
        tween->Kill();
    }
}

void MainPage::OnFrame() {
    // Without level data neither the video poll nor the challenge clock advances; both resume from
    // their old values.
    if (!GameController::LevelData()) {
        return;
    }
    const auto delta = static_cast<float>(engine::Clock::DeltaTime());
    PollRewardVideo(delta);
    CountDownChallenge(delta);
}

// ---- Opening and closing ----

void MainPage::OnOpen() {
    corvane::RecordData& record = RecordManager::Data();
    const int level = GameController::CurLevelIndex();

    ChallengeTextDisable();
    // ClearPage hides the title when a challenge is entered. Opening the page decides afresh, so a
    // level outside both series gets it back.
    levelTitle_.SetShown(!GameController::EnterChallengeLevel() &&
                         !GameController::EnterNormalChallengeLevel());

    // NoStepsAnim switches this animator off, so a new opening has to switch it on before the idle
    // animation can play.
    if (btnExtraBottleAnimation_) {
        btnExtraBottleAnimation_->SetEnabled(true);
        PlayExtraBottleIdle();
    }
    for (const corvane::PageButton* shown : {&btnChallenge_, &btnSpeedUp_, &btnNormalChallenge_}) {
        shown->SetShown(true);
    }
    btnExitChallenge_.SetShown(false);

    // Must come before canShow_ is read, because it also clears that flag. Greying first matters
    // too: the extra bottle, undo and skip rules enable a button, and report it as shown, just
    // when they find it not interactable.
    BtnInteractFalse(false);
    canShow_ = AdsManager::IsRewardVideoReady();

    if (textLevel_) {
        textLevel_->SetText(LevelNumberText(record.CurLevelIndex()));
    }
    UpdateCoin(record.CoinCount());
    UpdateCashPool(record.CashPool());

    UpdateExtraBottleBtn();
    UpdateUndoBtn();
    ApplySpeedUpRule();
    SetSkipLevel();

    if (level >= BannerFromLevel) {
        AdsManager::ShowBanner(Placements::Key().BannerMain, Placements::Scene().BannerMain,
                               corvane::BannerPos::Bottom);
    }
    StopAllTasks();
    // Runs before SetChallenge, which puts the speed back to 1. In the opposite order a speed-up
    // still running would also speed up a challenge level.
    SetTimeScale();
    SetChallengeBtn();
    SetNormalChallengeBtn();
    SetResetBtn();
    if (GameController::EnterChallengeLevel() || GameController::EnterNormalChallengeLevel()) {
        SetChallenge();
    }
    SetNormalChallengeUnlock();
    SetRewardUnlockSuggest(record.CoinCount());
    RecordManager::Save();
}

void MainPage::OnClose() {
    if (btnExtraBottle_) {
        // The pulse of a stuck board ends with the level; the idle animation takes over again.
        noStepsPulse_.Kill();
        // Killing the pulse leaves the button at whatever scale it had reached, somewhere between
        // 1 and 1.15, so the scale is restored by hand. Showing the button also undoes the hiding
        // done for a bottle-limited challenge.
        btnExtraBottle_->GetTransform().SetLocalScale(glm::vec3(1.0f));
        btnExtraBottle_.SetShown(true);
    }
    textChallengeTimeClock_.SetShown(false);
    // Playing the slides backwards returns the side buttons to their layout positions, ready for
    // the next opening.
    for (engine::Tween* slide : {&signInTweener_, &challengeTweener_, &speedUpTweener_, &skipTweener_}) {
        slide->PlayBackwards();
    }
}

// ---- Event handlers ----

void MainPage::UpdateLevel(int levelCount) {
    if (textLevel_) {
        textLevel_->SetText(LevelNumberText(levelCount));
    }
}

void MainPage::UpdateCoin(int coinCount) {
    if (textCoin_) {
        textCoin_->SetText(std::to_string(coinCount));
    }
}

void MainPage::UpdateCashPool(double cash) {
    if (!textCashPool_) {
        return;
    }
    textCashPool_->SetText(CashText(cash));
}

void MainPage::ClearPage(bool) {
    levelTitle_.SetShown(false);
}

// Draws attention to the extra bottle on a stuck board. The animator is stopped first so that it
// and the pulse do not both work on the button. The IsActive check keeps a repeated event from
// starting a second pulse, which would take an already enlarged button as its starting size.
void MainPage::NoStepsAnim(bool) {
    if (btnExtraBottleAnimation_) {
        btnExtraBottleAnimation_->SetEnabled(false);
    }
    if (btnExtraBottle_ && !noStepsPulse_.IsActive()) {
        noStepsPulse_ =
            engine::Tweens::ScaleTo(btnExtraBottle_->GetTransform(), NoStepsPulseScale, NoStepsPulseSeconds)
                .WithLoops(engine::kLoopForever, engine::LoopStyle::Yoyo);
    }
    skipTweener_.PlayForwards();
}

// Moves the two series buttons and the speed-up button off the screen. The skip button stays,
// since its slide is played by NoStepsAnim or BtnSkipLevelAnim.
void MainPage::LevelStartAndBtnHide(bool) {
    signInTweener_.PlayForwards();
    challengeTweener_.PlayForwards();
    speedUpTweener_.PlayForwards();
}

// Ignores its argument: true and false both grey the aids. Undo is the exception and stays usable
// while charges are left. Clearing canShow_ also makes PollRewardVideo ask for a video again.
void MainPage::BtnInteractFalse(bool) {
    SkipLevelInteractFalse();
    ExtraBottleInteractFalse();
    UndoInteractFalse();
    SpeedUpInteractFalse();
    canShow_ = false;
}

// The coin count passed in is not used; the balance comes from the record. Until a game config is
// available, the default one decides.
void MainPage::SetRewardUnlockSuggest(int) {
    auto config = ConfigManager::GameConfig();
    const GameConfig defaults;
    infoRedPoint_.SetShown(Economy::ShowAffordableRedDot(RecordManager::Data(), config ? *config : defaults));
}

// Steps left are the limit minus the moves on the undo stack: 20 steps with 7 moves stacked shows
// 13. The restriction type is not checked, because outside step-limited levels the label being
// written is hidden.
void MainPage::UpdateChallengeSteps() {
    const LevelData* level = GameController::LevelData();
    engine::TextLabel* stepsCount = livePage ? livePage->textChallengeStepsCount_.Get() : nullptr;
    if (!stepsCount || !level) {
        return;
    }
    const auto movesMade = static_cast<int>(BottlesManager::MoveOpStack().size());
    stepsCount->SetText(std::to_string(level->steps - movesMade));
}

// ---- Greying and enabling ----

void MainPage::SkipLevelInteractFalse() {
    btnSkipLevel_.SetInteractable(false);
    skipLevelImage_.SetLook(false);
    skipLevelText_.SetLook(false);
}

void MainPage::SkipLevelInteractTrue() {
    skipLevelText_.SetLook(true);
    skipLevelImage_.SetLook(true);
    btnSkipLevel_.SetInteractable(true);
}

void MainPage::ExtraBottleInteractFalse() {
    btnExtraBottle_.SetInteractable(false);
    extraBottleIconImage_.SetLook(false);
}

void MainPage::ExtraBottleInteractTrue() {
    btnExtraBottle_.SetInteractable(true);
    extraBottleIconImage_.SetLook(true);
}

// With charges left undo needs no video, so it stays usable.
void MainPage::UndoInteractFalse() {
    if (RecordManager::Data().UndoTimes() > 0) {
        return;
    }
    btnUndo_.SetInteractable(false);
    undoIconImage_.SetLook(false);
}

void MainPage::UndoInteractTrue() {
    btnUndo_.SetInteractable(true);
    undoIconImage_.SetLook(true);
}

void MainPage::SpeedUpInteractFalse() {
    speedUpImage_.SetLook(false);
    timeText_.SetLook(false);
    btnSpeedUp_.SetInteractable(false);
}

void MainPage::SpeedUpInteractTrue() {
    speedUpImage_.SetLook(true);
    timeText_.SetLook(true);
    btnSpeedUp_.SetInteractable(true);
    // Reports the button as shown from inside the enabling itself, whereas for the other three
    // aids the caller reports it. Any new call to this method therefore counts as another showing.
    AnalyticsManager::OnRVButtonShow(Placements::Scene().RVSpeedUp);
}

// ---- Reward-video readiness ----

void MainPage::PollRewardVideo(float deltaSeconds) {
    updateTimer_ += deltaSeconds;
    const float interval = static_cast<float>(RecordManager::Data().SpeedUpScale) * PollSeconds;
    if (updateTimer_ < interval || canShow_) {
        return;
    }
    updateTimer_ = 0.0f;
    canShow_ = AdsManager::IsRewardVideoReady();
    UpdateExtraBottleBtn();
    UpdateUndoBtn();
    SetSkipLevel();
    ApplySpeedUpRule();
}

// Below index 2, the player's level 3, the button is held disabled. From there on this method just
// enables, and needs a ready video and no extra bottle taken yet. The Interactable check limits
// the report to the moment the button changes.
void MainPage::UpdateExtraBottleBtn() {
    if (GameController::CurLevelIndex() < ExtraBottleFromLevel) {
        btnExtraBottle_.SetInteractable(false);
        return;
    }
    if (btnExtraBottle_ && !btnExtraBottle_->Interactable() && !BottlesManager::ExtraEmptyBottleGetted() &&
        canShow_) {
        ExtraBottleInteractTrue();
        AnalyticsManager::OnRVButtonShow(Placements::Scene().RVAddBottle);
    }
}

// Undo is offered for a charge or for a video. Three charges without a video enable it with no ad
// hint; no charges with a video enable it with the hint. With neither, the button is left as it
// was, since greying belongs to UndoInteractFalse.
void MainPage::UpdateUndoBtn() {
    const int charges = RecordManager::Data().UndoTimes();
    if (textUndoTimes_) {
        textUndoTimes_->SetText(std::to_string(charges));
    }
    if (btnUndo_ && !btnUndo_->Interactable() && (charges > 0 || canShow_)) {
        UndoInteractTrue();
        AnalyticsManager::OnRVButtonShow(Placements::Scene().RVExtraStep);
    }
    adUndoTips_.SetShown(charges <= 0 && canShow_);
}

// Has three outcomes: newly offered, which enables the button and reports it; already offered,
// which leaves it alone so that it is not reported twice; and locked or without a video, which
// greys it.
void MainPage::SetSkipLevel() {
    auto config = ConfigManager::GameConfig();
    const bool unlocked =
        Economy::SkipLevelUnlocked(GameController::CurLevelIndex(), config ? *config : GameConfig{});
    if (unlocked && canShow_ && btnSkipLevel_ && !btnSkipLevel_->Interactable()) {
        SkipLevelInteractTrue();
        AnalyticsManager::OnRVButtonShow(Placements::Scene().RVJumpLevel);
        return;
    }
    // Already offered and still ready: it stays enabled.
    if (unlocked && canShow_ && btnSkipLevel_ && btnSkipLevel_->Interactable()) {
        return;
    }
    SkipLevelInteractFalse();
}

// Needs index 6, the player's level 7, and a ready video. Unlike the extra bottle rule it also
// greys the button when either is missing.
void MainPage::ApplySpeedUpRule() {
    if (GameController::CurLevelIndex() >= SpeedUpFromLevel && canShow_) {
        SpeedUpInteractTrue();
    } else {
        SpeedUpInteractFalse();
    }
}

void MainPage::SetSpeedUp() {
    ApplySpeedUpRule();
}

// ---- Speed-up after time away ----

void MainPage::SetTimeScale() {
    corvane::RecordData& record = RecordManager::Data();
    // The speed-up kept running while the player was away.
    Velmor::OfflineTimeManager* offline = Velmor::OfflineTimeManager::Instance();
    record.offLineTime = offline ? offline->TakeOfflineTimeToInt(Velmor::TimeType::Minute) : 0;
    // LeftTime is in seconds and the time away in minutes, and the cast drops any part of a
    // minute. With 630 seconds left and 3 minutes away, 10.5 - 3 gives 7, so 420 seconds remain.
    // Under one whole minute, or after a longer absence, the speed-up ends and the scale returns
    // to 1.
    const auto minutesLeft =
        static_cast<std::int64_t>(record.LeftTime / 60.0f - static_cast<float>(record.offLineTime));
    record.offLineTime = 0;
    if (minutesLeft >= 1) {
        record.LeftTime = static_cast<float>(minutesLeft * 60);
        corvane::TimeManager::SetSpeed(static_cast<float>(record.SpeedUpScale));
        return;
    }
    record.LeftTime = 0.0f;
    record.SpeedUpScale = 1;
    if (timeText_) {
        timeText_->SetTerm(std::string(GameController::SpeedUpTerm));
    }
}

// ---- Series buttons ----

void MainPage::SetChallengeBtn() {
    const corvane::RecordData& record = RecordManager::Data();
    const bool unlocked = GameController::CurLevelIndex() > ChallengeAfterLevel;
    challengeIconImage_.SetLook(unlocked);
    textChallengeLockState_.SetShown(!unlocked);
    textChallengeState_.SetShown(unlocked);
    btnChallenge_.SetInteractable(unlocked);
    if (unlocked) {
        if (textChallengeState_) {
            textChallengeState_->SetTerm("idt_ChallengeLevel");
        }
        // The dot stays on while GETRewardTimes is behind loginDayNum, for example 2 against 3,
        // and goes off once they are equal.
        redPoint_.SetShown(record.GETRewardTimes < record.loginDayNum);
    } else if (textChallengeLockState_) {
        textChallengeLockState_->SetTerm("idt_UnLockLevel", {OpeningLevelNumber(ChallengeAfterLevel)});
    }
}

void MainPage::SetNormalChallengeBtn() {
    const bool unlocked = GameController::CurLevelIndex() > NormalChallengeAfterLevel;
    normalChallengeIconImage_.SetLook(unlocked);
    textNormalChallengeLockState_.SetShown(!unlocked);
    textNormalChallengeState_.SetShown(unlocked);
    btnNormalChallenge_.SetInteractable(unlocked);
    if (unlocked && textNormalChallengeState_) {
        textNormalChallengeState_->SetTerm("idt_NormalChallenge");
    } else if (!unlocked && textNormalChallengeLockState_) {
        textNormalChallengeLockState_->SetTerm("idt_NCUnLockLevel",
                                               {OpeningLevelNumber(NormalChallengeAfterLevel)});
    }
}

void MainPage::SetResetBtn() {
    resetADImage_.SetShown(RecordManager::Data().RestBtnClicked);
}

// ---- Challenge levels ----

void MainPage::SetChallenge() {
    for (const corvane::PageButton* hidden :
         {&btnChallenge_, &btnSpeedUp_, &btnSkipLevel_, &btnNormalChallenge_}) {
        hidden->SetShown(false);
    }
    btnExitChallenge_.SetShown(true);
    corvane::TimeManager::SetSpeed(1.0f);

    const LevelData* level = GameController::LevelData();
    if (!level) {
        return;
    }
    switch (level->restrictType) {
        case RestrictType::Time:
            ChallengeTextDisable();
            // Loads the full limit, so opening the page again restarts the clock.
            // CountDownChallenge takes it down from here.
            challengeTimeClock_ = static_cast<float>(level->time);
            textChallengeTimeClock_.SetShown(true);
            break;
        case RestrictType::Steps:
            ChallengeTextEnable();
            UpdateChallengeSteps();
            break;
        case RestrictType::Bottles:
            ChallengeTextDisable();
            // An extra bottle would get round a bottle limit, so the aid is removed for this
            // level; OnClose brings it back.
            btnExtraBottle_.SetShown(false);
            break;
        case RestrictType::None:
            ChallengeTextDisable();
            break;
    }
}

// A negative clock means the time has already run out, and the guard at the top then ends the
// method. With 0.01 seconds left and a frame of 0.016, the clock falls to -0.006, the failed page
// opens, and later frames do nothing.
void MainPage::CountDownChallenge(float deltaSeconds) {
    const LevelData* level = GameController::LevelData();
    if (!level || level->restrictType != RestrictType::Time || challengeTimeClock_ < 0.0f) {
        return;
    }
    challengeTimeClock_ -= deltaSeconds;
    if (textChallengeTimeClock_) {
        // The cast cuts off the fraction, while CountdownDump rounds up. With 0.4 seconds left the
        // label gets 0 and the dump says 1.
        textChallengeTimeClock_->SetText(GameController::invertTime(static_cast<int>(challengeTimeClock_)));
    }
    if (challengeTimeClock_ <= 0.0f) {
        // Pushed below zero so that the failed page opens once, however the frame landed on 0.
        challengeTimeClock_ = std::min(challengeTimeClock_, -1e-6f);
        OpenPage(&UIConfig::ChallengeLevelFailed);
    }
}

// Both entries start as null and at most one is filled, by the level's restriction. Time is held
// at 0 from below, so an expired clock does not appear as a negative number.
nlohmann::ordered_json MainPage::CountdownDump() const {
    const LevelData* level = GameController::LevelData();
    const bool challenge =
        GameController::EnterChallengeLevel() || GameController::EnterNormalChallengeLevel();
    nlohmann::ordered_json countdown{{"seconds", nullptr}, {"steps", nullptr}};
    if (!level || !challenge) {
        return countdown;
    }
    if (level->restrictType == RestrictType::Time) {
        countdown["seconds"] = std::max(0, static_cast<int>(std::ceil(challengeTimeClock_)));
    } else if (level->restrictType == RestrictType::Steps) {
        countdown["steps"] = level->steps - static_cast<int>(BottlesManager::MoveOpStack().size());
    }
    return countdown;
}

void MainPage::ChallengeTextDisable() {
    textChallengeSteps_.SetShown(false);
    textChallengeStepsCount_.SetShown(false);
}

void MainPage::ChallengeTextEnable() {
    textChallengeSteps_.SetShown(true);
    textChallengeStepsCount_.SetShown(true);
}

// Offers a normal-challenge level when the current level unlocks one. The level is remembered as
// it is offered, so opening the page again on the same level does not offer it twice.
void MainPage::SetNormalChallengeUnlock() {
    const int level = GameController::CurLevelIndex();
    if (GameController::NewNormalChallengeEnteredIndex() == level) {
        return;
    }
    const PuzzleDatabase* database = GameController::LevelDatabase();
    if (!database) {
        return;
    }
    const std::vector<int>& unlockLevels = database->normalChallengeUnlockLevels;
    for (std::size_t i = 0; i < unlockLevels.size(); ++i) {
        // The list holds the numbers players see, hence the + 1: an entry of 10 matches index 9.
        // Its position in the list, not its value, becomes the index of the challenge level.
        if (unlockLevels[i] == level + 1) {
            GameController::SetCurNormalChallengeLevelIndex(static_cast<int>(i));
            GameController::SetNewNormalChallengeEnteredIndex(level);
            OpenPage(&UIConfig::FirstNormalChallenge);
        }
    }
}

// ---- Buttons ----

void MainPage::OnResetClick() {
    // The board must be at rest: with any bottle active the click is dropped. Undo and extra
    // bottle have the same condition.
    if (BottleController::ActiveBottleCount() != 0) {
        return;
    }
    corvane::RecordData& record = RecordManager::Data();
    if (record.RestBtnClicked) {
        // Nothing waits for this ad: the reset below goes ahead whether or not it is shown.
        AdsManager::ShowInterVideo(Placements::Key().InterReset, Placements::Scene().InterReset, true);
    } else {
        // The first reset of a player's life is free; from now on the badge warns of the ad.
        resetADImage_.SetShown(true);
        record.RestBtnClicked = true;
        RecordManager::Save();
    }
    PlayClick();
    BottlesManager::ResetBottles();
    // UpdateExtraBottleBtn tests this flag, so clearing it lets the extra bottle be offered again
    // on the reset board.
    BottlesManager::SetExtraEmptyBottleGetted(false);
}

void MainPage::OnUndoClick() {
    AnalyticsManager::OnRVButtonClick(Placements::Scene().RVExtraStep);
    PlayClick();
    if (BottleController::ActiveBottleCount() != 0) {
        return;
    }
    corvane::RecordData& record = RecordManager::Data();
    // With charges in hand and no move made there is nothing to undo. Without charges the click
    // goes on to the video even on an untouched board, since the video buys charges and not the
    // undo itself.
    if (BottlesManager::MoveOpStack().empty() && record.UndoTimes() > 0) {
        return;
    }
    PlayClick();
    if (record.UndoTimes() <= 0) {
        // The page may be gone by the time the video ends, so the callback holds a Ref and tests
        // it before use.
        AdsManager::ShowRewardVideo(Placements::Key().RVExtraStep, Placements::Scene().RVExtraStep,
                                    [page = engine::Ref<MainPage>(this)] {
                                        if (page) {
                                            page->OnUndoAdWatched();
                                        }
                                    });
        return;
    }
    if (!BottlesManager::CanUndo()) {
        return;
    }
    BottlesManager::Undo();
    // The charge is taken after CanUndo has agreed, so a refused undo costs nothing.
    record.SetUndoTimes(record.UndoTimes() - 1);
    RecordManager::Save();
    UpdateUndoBtn();
    // The undone move no longer counts against a step limit.
    UpdateChallengeSteps();
}

// Greys the aids and clears canShow_ first, then adds the charges: 0 becomes 5. UpdateUndoBtn then
// enables undo at once on the strength of the charges, while the other aids wait for the next poll
// to find a video.
void MainPage::OnUndoAdWatched() {
    BtnInteractFalse(false);
    corvane::RecordData& record = RecordManager::Data();
    record.SetUndoTimes(record.UndoTimes() + UndoChargesPerVideo);
    UpdateUndoBtn();
    record.totalADNum += 1;
    RecordManager::Save();
}

// Just opens the extra bottle page; no bottle is added here.
void MainPage::OnExtraBottleClick() {
    if (BottleController::ActiveBottleCount() != 0) {
        return;
    }
    AnalyticsManager::OnRVButtonClick(Placements::Scene().RVAddBottle);
    if (btnExtraBottleAnimation_) {
        btnExtraBottleAnimation_->SetEnabled(true);
    }
    PlayClick();
    OpenPage(&UIConfig::ExtraBottle);
}

void MainPage::OnMoreGameClick() {
    PlayClick();
}

void MainPage::OnSettingClick() {
    PlayClick();
    OpenPage(&UIConfig::Info);
}

void MainPage::OnSkipLevelClick() {
    AnalyticsManager::OnRVButtonClick(Placements::Scene().RVJumpLevel);
    AdsManager::ShowRewardVideo(Placements::Key().RVJumpLevel, Placements::Scene().RVJumpLevel,
                                [page = engine::Ref<MainPage>(this)] {
                                    if (page) {
                                        page->OnSkipLevelAdWatched();
                                    }
                                });
}

// Skipping is reported as giving up the level, under the number the player sees: index 6 goes out
// as "7". The level is then finished through the running level flow, if there is one.
void MainPage::OnSkipLevelAdWatched() {
    BtnInteractFalse(false);
    AnalyticsManager::OnLevelGiveUp(std::to_string(GameController::CurLevelIndex() + 1),
                                    AnalyticsSceneOf(LevelMode::Normal));
    if (GameController* controller = RunningLevelFlow()) {
        controller->FinishLevel();
    }
    RecordManager::Save();
}

void MainPage::OnSpeedUpClick() {
    AnalyticsManager::OnRVButtonClick(Placements::Scene().RVSpeedUp);
    PlayClick();
    OpenPage(&UIConfig::SpeedUp);
}

void MainPage::OnChallengeClick() {
    PlayClick();
    OpenPage(&UIConfig::Challenge);
}

void MainPage::OnNormalChallengeClick() {
    PlayClick();
    OpenPage(&UIConfig::NormalChallenge);
}

// Reports the give-up on the click, before the exit page opens. The two series count separately,
// so each takes its number from its own index.
void MainPage::OnExitChallengeClick() {
    PlayClick();
    if (GameController::EnterChallengeLevel()) {
        AnalyticsManager::OnLevelGiveUp(std::to_string(GameController::CurChallengeLevelIndex() + 1),
                                        AnalyticsSceneOf(LevelMode::Challenge));
    } else if (GameController::EnterNormalChallengeLevel()) {
        AnalyticsManager::OnLevelGiveUp(std::to_string(GameController::CurNormalChallengeLevelIndex() + 1),
                                        AnalyticsSceneOf(LevelMode::NormalChallenge));
    }
    OpenPage(&UIConfig::ChallengeLevelExit);
}

void MainPage::OnShopClick() {
    PlayOpen();
    OpenPage(&UIConfig::Shop);
}

// ---- Layout operations ----

void MainPage::CheckIfDisplayMoreGame() {
    btnMoreGame_.SetShown(false);
}

void MainPage::BtnSkipLevelAnim() {
    skipTweener_.PlayForwards();
}

void MainPage::SetBtnPos() {
    engine::Camera* camera = engine::Camera::Main();
    auto* pageRect = GetComponent<engine::RectPlacement>();
    if (!camera || !pageRect) {
        return;
    }
    for (const corvane::PageButton* button : {&btnExtraBottle_, &btnUndo_}) {
        auto* rect = *button ? (*button)->GetComponent<engine::RectPlacement>() : nullptr;
        if (!rect) {
            continue;
        }
        // The camera counts screen pixels from the bottom, the UI from the top.
        const glm::vec3 screen = camera->WorldToScreenPoint((*button)->GetTransform().Position());
        const glm::vec2 screenSize = engine::Camera::ScreenSize();
        // The height above the bottom edge follows the screen's width, not its height. On a 1080 x
        // 1920 screen it is about 444 pixels, so the point lies about 1476 from the top. The
        // button keeps its horizontal place.
        const float fromBottom = screenSize.x / 2.43f;
        if (auto local = pageRect->ScreenToLocalPoint({screen.x, screenSize.y - fromBottom})) {
            rect->SetLocalPosition(*local);
        }
    }
}

// The slides of the side buttons: each leaves toward the screen edge it stands by, far enough
// that nothing of it (its label pill included) stays in view, and comes back to where the layout
// put it.
void MainPage::BtnAnim() {
    const auto slide = [](const corvane::PageButton& button) {
        auto* rect = button ? button->GetComponent<engine::RectPlacement>() : nullptr;
        if (!rect) {
            return engine::Tween{};
        }
        const float dx = SlideOffDistance(*rect);
        return engine::Tweens::AnchoredMoveTo(*rect, rect->AnchoredPosition() + glm::vec2(dx, 0.0f),
                                              SlideSeconds)
            .Reusable()
            .Paused();
    };
    // The tween names do not match the buttons: signInTweener_ moves the challenge button, and
    // challengeTweener_ the normal-challenge one. A button without a rect gets an empty tween.
    skipTweener_ = slide(btnSkipLevel_);
    signInTweener_ = slide(btnChallenge_);
    challengeTweener_ = slide(btnNormalChallenge_);
    speedUpTweener_ = slide(btnSpeedUp_);
}

float MainPage::SlideOffDistance(const engine::RectPlacement& rect) {
    // A missing or zero-width rect gives no movement, which also protects the division by the
    // width further down.
    const std::optional<engine::UiRect> own = rect.ScreenRect();
    if (!own || own->size.x <= 0.0f) {
        return 0.0f;
    }
    // Everything drawn with the button, in screen pixels.
    glm::vec2 low = own->min;
    glm::vec2 high = own->Max();
    std::vector<engine::RectPlacement*> parts;
    rect.Object().GetComponentsInChildren(parts, true);
    for (const engine::RectPlacement* part : parts) {
        if (const auto bounds = part->ScreenRect(); bounds && !bounds->Empty()) {
            low = glm::min(low, bounds->min);
            high = glm::max(high, bounds->Max());
        }
    }
    const float screenWidth = engine::Camera::ScreenSize().x;
    const float unitsPerPixel = rect.Size().x / own->size.x;
    const bool towardLeft = own->Center().x < screenWidth / 2.0f;
    // On a 1080 pixel screen, take a left-hand button 100 pixels and 200 units wide whose label
    // reaches x = 150. It must travel 150 + 8 = 158 pixels, at 2 units per pixel, so the result is
    // -316. A button centred exactly in the middle goes right.
    const float pixels = (towardLeft ? high.x : screenWidth - low.x) + SlideMarginPixels;
    return (towardLeft ? -pixels : pixels) * unitsPerPixel;
}

// ---- Helpers ----

nlohmann::ordered_json MainPage::SeriesCaption(const Text& open, const Text& locked) {
    const Text& shown = open.Shown() ? open : locked;
    return shown ? nlohmann::ordered_json(shown->Text()) : nlohmann::ordered_json(nullptr);
}

// Does nothing if an animation is already playing, so calling it again does not restart the idle.
void MainPage::PlayExtraBottleIdle() {
    if (btnExtraBottleAnimation_ && !btnExtraBottleAnimation_->IsPlaying()) {
        btnExtraBottleAnimation_->Play("Idle");
    }
}

void MainPage::PlayClick() const {
    if (auto audio = ConfigManager::AudioConfig()) {
        corvane::AudioManager::PlaySound(audio->Click, 1.0f, 1.0f);
    }
}

void MainPage::PlayOpen() const {
    if (auto audio = ConfigManager::AudioConfig()) {
        corvane::AudioManager::PlaySound(audio->Open, 1.0f, 1.0f);
    }
}

}  // namespace game

#include "game/pages/MainPage.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "framework/audio/AudioManager.h"
#include "framework/core/Messenger.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Economy.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelFlowBoardHooks.h"
#include "game/pages/PageElements.h"
#include "game/pages/Placements.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/base/Log.h"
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
namespace Elements = PageElements;

std::string LevelNumberText(int levelIndex) {
    return fmt::format(" {} ", levelIndex + 1);
}

// The level number a player reads on a locked series button: the series opens with the first
// level index past `afterLevel`.
std::string OpeningLevelNumber(int afterLevel) {
    return std::to_string(afterLevel + 1 + 1);
}

}  // namespace

void MainPage::SetOfflineMinutesSource(OfflineMinutes source) {
    offlineMinutes_ = std::move(source);
}

void MainPage::ResetClassState() {
    textChallengeStepsCount_.Reset();
    timeText_.Reset();
    canShow_ = false;
}

// ---- Lifecycle ----

void MainPage::OnCreated() {
    FindElements();
    ListenToEvents();
    WireButtons();
    LevelFlowBoardHooks::SetChallengeStepsDisplay(&MainPage::UpdateChallengeSteps);
}

void MainPage::FindElements() {
    const engine::SceneObject& root = Object();
    textLevel_ = Elements::Find<engine::TextLabel>(root, "textLevel");
    textCoin_ = Elements::Find<engine::TextLabel>(root, "textCoin");
    textUndoTimes_ = Elements::Find<engine::TextLabel>(root, "textUndoTimes");
    textCashPool_ = Elements::Find<engine::TextLabel>(root, "textCashPool");
    textChallengeState_ = Elements::Find<engine::TextLabel>(root, "textChallengeState");
    textNormalChallengeState_ = Elements::Find<engine::TextLabel>(root, "textNormalChallengeState");
    textChallengeTimeClock_ = Elements::Find<engine::TextLabel>(root, "textChallengeTimeClock");
    textChallengeSteps_ = Elements::Find<engine::TextLabel>(root, "textChallengeSteps");
    textChallengeLockState_ = Elements::Find<engine::TextLabel>(root, "textChallengeLockState");
    textNormalChallengeLockState_ = Elements::Find<engine::TextLabel>(root, "textNormalChallengeLockState");
    btnReset_ = Elements::Find<engine::Button>(root, "btnReset");
    btnUndo_ = Elements::Find<engine::Button>(root, "btnUndo");
    btnExtraBottle_ = Elements::Find<engine::Button>(root, "btnExtraBottle");
    btnMoreGame_ = Elements::Find<engine::Button>(root, "btnMoreGame");
    btnSetting_ = Elements::Find<engine::Button>(root, "btnSetting");
    btnSkipLevel_ = Elements::Find<engine::Button>(root, "btnSkipLevel");
    skipLevelText_ = Elements::Find<engine::TextLabel>(root, "skipLevelText");
    btnSpeedUp_ = Elements::Find<engine::Button>(root, "btnSpeedUp");
    speedUpImage_ = Elements::Find<engine::Image>(root, "speedUpImage");
    btnChallenge_ = Elements::Find<engine::Button>(root, "btnChallenge");
    redPoint_ = Elements::FindObject(root, "RedPoint");
    infoRedPoint_ = Elements::FindObject(root, "InfoRedPoint");
    btnExitChallenge_ = Elements::Find<engine::Button>(root, "btnExitChallenge");
    btnNormalChallenge_ = Elements::Find<engine::Button>(root, "btnNormalChallenge");
    adUndoTips_ = Elements::FindObject(root, "adUndoTips");
    levelTitle_ = Elements::FindObject(root, "levelTitle");
    challengeTitle_ = Elements::FindObject(root, "challengeTitle");
    challengeIconImage_ = Elements::Find<engine::Image>(root, "challengeIconImage");
    normalChallengeIconImage_ = Elements::Find<engine::Image>(root, "normalChallengeIconImage");
    extraBottleIconImage_ = Elements::Find<engine::Image>(root, "extraBottleIconImage");
    undoIconImage_ = Elements::Find<engine::Image>(root, "undoIconImage");
    skipLevelImage_ = Elements::Find<engine::Image>(root, "skipLevelImage");
    resetADImage_ = Elements::Find<engine::Image>(root, "resetADImage");

    // The pieces that other code writes directly hang off fixed places of the layout.
    if (btnExtraBottle_) {
        btnExtraBottleAnimation_ = btnExtraBottle_->GetComponent<engine::Animator>();
    }
    if (challengeTitle_ && challengeTitle_->ChildCount() > 0) {
        textChallengeStepsCount_ = challengeTitle_->Child(0).GetComponent<engine::TextLabel>();
    }
    if (btnSpeedUp_ && btnSpeedUp_->Object().ChildCount() > 0) {
        timeText_ = btnSpeedUp_->Object().Child(0).GetComponent<engine::TextLabel>();
        if (GameController* controller = RunningLevelFlow()) {
            controller->SetTimeText(timeText_);
        }
    }
}

void MainPage::ListenToEvents() {
    using corvane::Messenger;
    Messenger<int>::AddListener("OnLevelUpdate", this, &MainPage::UpdateLevel);
    Messenger<int>::AddListener("OnCoinUpdate", this, &MainPage::UpdateCoin);
    Messenger<double>::AddListener("OnCashUpdate", this, &MainPage::UpdateCashPool);
    Messenger<bool>::AddListener("OnEnterChallengeLevel", this, &MainPage::ClearPage);
    Messenger<bool>::AddListener("OnNoSteps", this, &MainPage::NoStepsAnim);
    Messenger<bool>::AddListener("OnButtonSetFalse", this, &MainPage::BtnInteractFalse);
    Messenger<bool>::AddListener("OnLevelStart", this, &MainPage::LevelStartAndBtnHide);
    Messenger<int>::AddListener("OnCoinUpdate", this, &MainPage::SetRewardUnlockSuggest);
    listening_ = true;
}

// Every registration goes with the page: a handler left behind would call into a destroyed page
// at the next broadcast.
void MainPage::StopListening() {
    if (!listening_) {
        return;
    }
    using corvane::Messenger;
    Messenger<int>::RemoveListener("OnLevelUpdate", this, &MainPage::UpdateLevel);
    Messenger<int>::RemoveListener("OnCoinUpdate", this, &MainPage::UpdateCoin);
    Messenger<double>::RemoveListener("OnCashUpdate", this, &MainPage::UpdateCashPool);
    Messenger<bool>::RemoveListener("OnEnterChallengeLevel", this, &MainPage::ClearPage);
    Messenger<bool>::RemoveListener("OnNoSteps", this, &MainPage::NoStepsAnim);
    Messenger<bool>::RemoveListener("OnButtonSetFalse", this, &MainPage::BtnInteractFalse);
    Messenger<bool>::RemoveListener("OnLevelStart", this, &MainPage::LevelStartAndBtnHide);
    Messenger<int>::RemoveListener("OnCoinUpdate", this, &MainPage::SetRewardUnlockSuggest);
    listening_ = false;
}

void MainPage::WireButtons() {
    PageElements::WireClick(btnReset_, *this, &MainPage::OnResetClick);
    PageElements::WireClick(btnUndo_, *this, &MainPage::OnUndoClick);
    PageElements::WireClick(btnExtraBottle_, *this, &MainPage::OnExtraBottleClick);
    PageElements::WireClick(btnMoreGame_, *this, &MainPage::OnMoreGameClick);
    PageElements::WireClick(btnSetting_, *this, &MainPage::OnSettingClick);
    PageElements::WireClick(btnSkipLevel_, *this, &MainPage::OnSkipLevelClick);
    PageElements::WireClick(btnSpeedUp_, *this, &MainPage::OnSpeedUpClick);
    PageElements::WireClick(btnChallenge_, *this, &MainPage::OnChallengeClick);
    PageElements::WireClick(btnExitChallenge_, *this, &MainPage::OnExitChallengeClick);
    PageElements::WireClick(btnNormalChallenge_, *this, &MainPage::OnNormalChallengeClick);
    if (!shopButtonName_.empty()) {
        PageElements::WireClick(Elements::Find<engine::Button>(Object(), shopButtonName_), *this,
                                &MainPage::OnShopClick);
    }
}

void MainPage::OnFirstFrame() {
    Elements::SetShown(btnMoreGame_ ? &btnMoreGame_->Object() : nullptr, false);
    BtnAnim();
}

void MainPage::OnDestroyed() {
    LevelFlowBoardHooks::SetChallengeStepsDisplay(nullptr);
    StopListening();
    for (engine::Tween* tween :
         {&skipTweener_, &challengeTweener_, &signInTweener_, &speedUpTweener_, &noStepsPulse_}) {
        tween->Kill();
    }
}

void MainPage::OnFrame() {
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
    Elements::SetShown(levelTitle_.Get(), !GameController::EnterChallengeLevel() &&
                                              !GameController::EnterNormalChallengeLevel());

    if (btnExtraBottleAnimation_) {
        btnExtraBottleAnimation_->SetEnabled(true);
        PlayExtraBottleIdle();
    }
    for (auto* shown : {btnChallenge_.Get(), btnSpeedUp_.Get(), btnNormalChallenge_.Get()}) {
        Elements::SetShown(shown ? &shown->Object() : nullptr, true);
    }
    Elements::SetShown(btnExitChallenge_ ? &btnExitChallenge_->Object() : nullptr, false);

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
        btnExtraBottle_->GetTransform().SetLocalScale(glm::vec3(1.0f));
        Elements::SetShown(&btnExtraBottle_->Object(), true);
    }
    Elements::SetShown(textChallengeTimeClock_ ? &textChallengeTimeClock_->Object() : nullptr, false);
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
    // Cents, rounded half to even, then the shortest text that reads back the same: 12.5, 3, 0.35.
    const double rounded = std::nearbyint(cash * 100.0) / 100.0;
    textCashPool_->SetText(fmt::format("{}", rounded == 0.0 ? 0.0 : rounded) + engine::Loc::Get("idt_RMB"));
}

void MainPage::ClearPage(bool) {
    Elements::SetShown(levelTitle_.Get(), false);
}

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

void MainPage::LevelStartAndBtnHide(bool) {
    signInTweener_.PlayForwards();
    challengeTweener_.PlayForwards();
    speedUpTweener_.PlayForwards();
}

void MainPage::BtnInteractFalse(bool) {
    SkipLevelInteractFalse();
    ExtraBottleInteractFalse();
    UndoInteractFalse();
    SpeedUpInteractFalse();
    canShow_ = false;
}

void MainPage::SetRewardUnlockSuggest(int) {
    auto config = ConfigManager::GameConfig();
    const GameConfig defaults;
    Elements::SetShown(infoRedPoint_.Get(),
                       Economy::ShowAffordableRedDot(RecordManager::Data(), config ? *config : defaults));
}

void MainPage::UpdateChallengeSteps() {
    const LevelData* level = GameController::LevelData();
    if (!textChallengeStepsCount_ || !level) {
        return;
    }
    const auto movesMade = static_cast<int>(BottlesManager::MoveOpStack().size());
    textChallengeStepsCount_->SetText(std::to_string(level->steps - movesMade));
}

// ---- Greying and enabling ----

void MainPage::SkipLevelInteractFalse() {
    Elements::SetInteractable(btnSkipLevel_.Get(), false);
    Elements::SetLook(skipLevelImage_.Get(), false);
    Elements::SetLook(skipLevelText_.Get(), false);
}

void MainPage::SkipLevelInteractTrue() {
    Elements::SetLook(skipLevelText_.Get(), true);
    Elements::SetLook(skipLevelImage_.Get(), true);
    Elements::SetInteractable(btnSkipLevel_.Get(), true);
}

void MainPage::ExtraBottleInteractFalse() {
    Elements::SetInteractable(btnExtraBottle_.Get(), false);
    Elements::SetLook(extraBottleIconImage_.Get(), false);
}

void MainPage::ExtraBottleInteractTrue() {
    Elements::SetInteractable(btnExtraBottle_.Get(), true);
    Elements::SetLook(extraBottleIconImage_.Get(), true);
}

// With charges left undo needs no video, so it stays usable.
void MainPage::UndoInteractFalse() {
    if (RecordManager::Data().UndoTimes() > 0) {
        return;
    }
    Elements::SetInteractable(btnUndo_.Get(), false);
    Elements::SetLook(undoIconImage_.Get(), false);
}

void MainPage::UndoInteractTrue() {
    Elements::SetInteractable(btnUndo_.Get(), true);
    Elements::SetLook(undoIconImage_.Get(), true);
}

void MainPage::SpeedUpInteractFalse() {
    Elements::SetLook(speedUpImage_.Get(), false);
    Elements::SetLook(timeText_.Get(), false);
    Elements::SetInteractable(btnSpeedUp_.Get(), false);
}

void MainPage::SpeedUpInteractTrue() {
    Elements::SetLook(speedUpImage_.Get(), true);
    Elements::SetLook(timeText_.Get(), true);
    Elements::SetInteractable(btnSpeedUp_.Get(), true);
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

void MainPage::UpdateExtraBottleBtn() {
    if (GameController::CurLevelIndex() < ExtraBottleFromLevel) {
        Elements::SetInteractable(btnExtraBottle_.Get(), false);
        return;
    }
    if (btnExtraBottle_ && !btnExtraBottle_->Interactable() && !BottlesManager::ExtraEmptyBottleGetted() &&
        canShow_) {
        ExtraBottleInteractTrue();
        AnalyticsManager::OnRVButtonShow(Placements::Scene().RVAddBottle);
    }
}

void MainPage::UpdateUndoBtn() {
    const int charges = RecordManager::Data().UndoTimes();
    if (textUndoTimes_) {
        textUndoTimes_->SetText(std::to_string(charges));
    }
    if (btnUndo_ && !btnUndo_->Interactable() && (charges > 0 || canShow_)) {
        UndoInteractTrue();
        AnalyticsManager::OnRVButtonShow(Placements::Scene().RVExtraStep);
    }
    Elements::SetShown(adUndoTips_.Get(), charges <= 0 && canShow_);
}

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
    record.offLineTime = offlineMinutes_ ? offlineMinutes_() : 0;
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
    Elements::SetLook(challengeIconImage_.Get(), unlocked);
    Elements::SetShown(textChallengeLockState_ ? &textChallengeLockState_->Object() : nullptr, !unlocked);
    Elements::SetShown(textChallengeState_ ? &textChallengeState_->Object() : nullptr, unlocked);
    Elements::SetInteractable(btnChallenge_.Get(), unlocked);
    if (unlocked) {
        if (textChallengeState_) {
            textChallengeState_->SetTerm("idt_ChallengeLevel");
        }
        Elements::SetShown(redPoint_.Get(), record.GETRewardTimes < record.loginDayNum);
    } else if (textChallengeLockState_) {
        textChallengeLockState_->SetTerm("idt_UnLockLevel", {OpeningLevelNumber(ChallengeAfterLevel)});
    }
}

void MainPage::SetNormalChallengeBtn() {
    const bool unlocked = GameController::CurLevelIndex() > NormalChallengeAfterLevel;
    Elements::SetLook(normalChallengeIconImage_.Get(), unlocked);
    Elements::SetShown(textNormalChallengeLockState_ ? &textNormalChallengeLockState_->Object() : nullptr,
                       !unlocked);
    Elements::SetShown(textNormalChallengeState_ ? &textNormalChallengeState_->Object() : nullptr, unlocked);
    Elements::SetInteractable(btnNormalChallenge_.Get(), unlocked);
    if (unlocked && textNormalChallengeState_) {
        textNormalChallengeState_->SetTerm("idt_NormalChallenge");
    } else if (!unlocked && textNormalChallengeLockState_) {
        textNormalChallengeLockState_->SetTerm("idt_NCUnLockLevel",
                                               {OpeningLevelNumber(NormalChallengeAfterLevel)});
    }
}

void MainPage::SetResetBtn() {
    Elements::SetShown(resetADImage_ ? &resetADImage_->Object() : nullptr,
                       RecordManager::Data().RestBtnClicked);
}

// ---- Challenge levels ----

void MainPage::SetChallenge() {
    for (auto* hidden :
         {btnChallenge_.Get(), btnSpeedUp_.Get(), btnSkipLevel_.Get(), btnNormalChallenge_.Get()}) {
        Elements::SetShown(hidden ? &hidden->Object() : nullptr, false);
    }
    Elements::SetShown(btnExitChallenge_ ? &btnExitChallenge_->Object() : nullptr, true);
    corvane::TimeManager::SetSpeed(1.0f);

    const LevelData* level = GameController::LevelData();
    if (!level) {
        return;
    }
    switch (level->restrictType) {
        case RestrictType::Time:
            ChallengeTextDisable();
            challengeTimeClock_ = static_cast<float>(level->time);
            Elements::SetShown(textChallengeTimeClock_ ? &textChallengeTimeClock_->Object() : nullptr, true);
            break;
        case RestrictType::Steps:
            ChallengeTextEnable();
            UpdateChallengeSteps();
            break;
        case RestrictType::Bottles:
            ChallengeTextDisable();
            Elements::SetShown(btnExtraBottle_ ? &btnExtraBottle_->Object() : nullptr, false);
            break;
        case RestrictType::None:
            ChallengeTextDisable();
            break;
    }
}

void MainPage::CountDownChallenge(float deltaSeconds) {
    const LevelData* level = GameController::LevelData();
    if (!level || level->restrictType != RestrictType::Time || challengeTimeClock_ < 0.0f) {
        return;
    }
    challengeTimeClock_ -= deltaSeconds;
    if (textChallengeTimeClock_) {
        textChallengeTimeClock_->SetText(GameController::invertTime(static_cast<int>(challengeTimeClock_)));
    }
    if (challengeTimeClock_ <= 0.0f) {
        // Pushed below zero so that the failed page opens once, however the frame landed on 0.
        challengeTimeClock_ = std::min(challengeTimeClock_, -1e-6f);
        OpenPage("ChallengeLevelFailed");
    }
}

void MainPage::ChallengeTextDisable() {
    Elements::SetShown(textChallengeSteps_ ? &textChallengeSteps_->Object() : nullptr, false);
    Elements::SetShown(textChallengeStepsCount_ ? &textChallengeStepsCount_->Object() : nullptr, false);
}

void MainPage::ChallengeTextEnable() {
    Elements::SetShown(textChallengeSteps_ ? &textChallengeSteps_->Object() : nullptr, true);
    Elements::SetShown(textChallengeStepsCount_ ? &textChallengeStepsCount_->Object() : nullptr, true);
}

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
        if (unlockLevels[i] == level + 1) {
            GameController::SetCurNormalChallengeLevelIndex(static_cast<int>(i));
            GameController::SetNewNormalChallengeEnteredIndex(level);
            OpenPage("FirstNormalChallenge");
        }
    }
}

// ---- Buttons ----

void MainPage::OnResetClick() {
    if (BottleController::ActiveBottleCount() != 0) {
        return;
    }
    corvane::RecordData& record = RecordManager::Data();
    if (record.RestBtnClicked) {
        AdsManager::ShowInterVideo(Placements::Key().InterReset, Placements::Scene().InterReset, true);
    } else {
        // The first reset of a player's life is free; from now on the badge warns of the ad.
        Elements::SetShown(resetADImage_ ? &resetADImage_->Object() : nullptr, true);
        record.RestBtnClicked = true;
        RecordManager::Save();
    }
    PlayClick();
    BottlesManager::ResetBottles();
    BottlesManager::SetExtraEmptyBottleGetted(false);
}

void MainPage::OnUndoClick() {
    AnalyticsManager::OnRVButtonClick(Placements::Scene().RVExtraStep);
    PlayClick();
    if (BottleController::ActiveBottleCount() != 0) {
        return;
    }
    corvane::RecordData& record = RecordManager::Data();
    if (BottlesManager::MoveOpStack().empty() && record.UndoTimes() > 0) {
        return;
    }
    PlayClick();
    if (record.UndoTimes() <= 0) {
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
    record.SetUndoTimes(record.UndoTimes() - 1);
    RecordManager::Save();
    UpdateUndoBtn();
    // The undone move no longer counts against a step limit.
    UpdateChallengeSteps();
}

void MainPage::OnUndoAdWatched() {
    BtnInteractFalse(false);
    corvane::RecordData& record = RecordManager::Data();
    record.SetUndoTimes(record.UndoTimes() + UndoChargesPerVideo);
    UpdateUndoBtn();
    record.totalADNum += 1;
    RecordManager::Save();
}

void MainPage::OnExtraBottleClick() {
    if (BottleController::ActiveBottleCount() != 0) {
        return;
    }
    AnalyticsManager::OnRVButtonClick(Placements::Scene().RVAddBottle);
    if (btnExtraBottleAnimation_) {
        btnExtraBottleAnimation_->SetEnabled(true);
    }
    PlayClick();
    OpenPage("ExtraBottle");
}

void MainPage::OnMoreGameClick() {
    PlayClick();
}

void MainPage::OnSettingClick() {
    PlayClick();
    OpenPage("Info");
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
    OpenPage("SpeedUp");
}

void MainPage::OnChallengeClick() {
    PlayClick();
    OpenPage("Challenge");
}

void MainPage::OnNormalChallengeClick() {
    PlayClick();
    OpenPage("NormalChallenge");
}

void MainPage::OnExitChallengeClick() {
    PlayClick();
    if (GameController::EnterChallengeLevel()) {
        AnalyticsManager::OnLevelGiveUp(std::to_string(GameController::CurChallengeLevelIndex() + 1),
                                        AnalyticsSceneOf(LevelMode::Challenge));
    } else if (GameController::EnterNormalChallengeLevel()) {
        AnalyticsManager::OnLevelGiveUp(std::to_string(GameController::CurNormalChallengeLevelIndex() + 1),
                                        AnalyticsSceneOf(LevelMode::NormalChallenge));
    }
    OpenPage("ChallengeLevelExit");
}

void MainPage::OnShopClick() {
    PlayOpen();
    OpenPage("Shop");
}

// ---- Layout operations ----

void MainPage::CheckIfDisplayMoreGame() {
    Elements::SetShown(btnMoreGame_ ? &btnMoreGame_->Object() : nullptr, false);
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
    for (auto* button : {btnExtraBottle_.Get(), btnUndo_.Get()}) {
        auto* rect = button ? button->GetComponent<engine::RectPlacement>() : nullptr;
        if (!rect) {
            continue;
        }
        // The camera counts screen pixels from the bottom, the UI from the top.
        const glm::vec3 screen = camera->WorldToScreenPoint(button->GetTransform().Position());
        const glm::vec2 screenSize = engine::Camera::ScreenSize();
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
    const auto slide = [](engine::Button* button) {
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
    skipTweener_ = slide(btnSkipLevel_.Get());
    signInTweener_ = slide(btnChallenge_.Get());
    challengeTweener_ = slide(btnNormalChallenge_.Get());
    speedUpTweener_ = slide(btnSpeedUp_.Get());
}

float MainPage::SlideOffDistance(const engine::RectPlacement& rect) {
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
    const float pixels = (towardLeft ? high.x : screenWidth - low.x) + SlideMarginPixels;
    return (towardLeft ? -pixels : pixels) * unitsPerPixel;
}

// ---- Helpers ----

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

void MainPage::OpenPage(std::string_view field) const {
    auto config = ConfigManager::UIConfig();
    if (!config) {
        return;
    }
    for (const auto& [name, member] : corvane::UIConfig::PageFields()) {
        if (name == field) {
            corvane::UIManager::Open((*config).*member);
            return;
        }
    }
}

}  // namespace game

namespace game {
namespace {

nlohmann::ordered_json ButtonJson(const engine::Button* button) {
    if (!button) {
        return nullptr;
    }
    return {{"shown", button->Object().ActiveInHierarchy()}, {"interactable", button->Interactable()}};
}

nlohmann::ordered_json TextJson(const engine::TextLabel* label) {
    return label ? nlohmann::ordered_json(label->Text()) : nlohmann::ordered_json(nullptr);
}

bool Shown(const engine::SceneObject* object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace

nlohmann::ordered_json MainPage::DumpJson() const {
    return {
        {"canShow", canShow_},
        {"buttons",
         {{"reset", ButtonJson(btnReset_.Get())},
          {"undo", ButtonJson(btnUndo_.Get())},
          {"extraBottle", ButtonJson(btnExtraBottle_.Get())},
          {"skipLevel", ButtonJson(btnSkipLevel_.Get())},
          {"speedUp", ButtonJson(btnSpeedUp_.Get())},
          {"challenge", ButtonJson(btnChallenge_.Get())},
          {"normalChallenge", ButtonJson(btnNormalChallenge_.Get())},
          {"exitChallenge", ButtonJson(btnExitChallenge_.Get())}}},
        {"texts",
         {{"level", TextJson(textLevel_.Get())},
          {"coin", TextJson(textCoin_.Get())},
          {"cashPool", TextJson(textCashPool_.Get())},
          {"undoTimes", TextJson(textUndoTimes_.Get())},
          {"speedUp", TextJson(timeText_.Get())},
          {"challenge", TextJson(Shown(textChallengeState_ ? &textChallengeState_->Object() : nullptr)
                                     ? textChallengeState_.Get()
                                     : textChallengeLockState_.Get())},
          {"normalChallenge",
           TextJson(Shown(textNormalChallengeState_ ? &textNormalChallengeState_->Object() : nullptr)
                        ? textNormalChallengeState_.Get()
                        : textNormalChallengeLockState_.Get())},
          {"timeClock", Shown(textChallengeTimeClock_ ? &textChallengeTimeClock_->Object() : nullptr)
                            ? TextJson(textChallengeTimeClock_.Get())
                            : nlohmann::ordered_json(nullptr)},
          {"stepsLeft", Shown(textChallengeStepsCount_ ? &textChallengeStepsCount_->Object() : nullptr)
                            ? TextJson(textChallengeStepsCount_.Get())
                            : nlohmann::ordered_json(nullptr)}}},
        {"badges",
         {{"adUndoTips", Shown(adUndoTips_.Get())},
          {"resetAD", Shown(resetADImage_ ? &resetADImage_->Object() : nullptr)},
          {"infoRedPoint", Shown(infoRedPoint_.Get())},
          {"challengeRedPoint", Shown(redPoint_.Get())},
          {"levelTitle", Shown(levelTitle_.Get())}}},
    };
}

}  // namespace game

#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/TemplatePage.h"
#include "platform/render/Animator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/TextLabel.h"

namespace game {

// The page over the board while any level is played: level number, coins and cash pool, and the
// aid buttons (reset, undo, extra bottle, skip level, speed-up), the entries to both challenge
// series, the exit from a challenge level, the shop and the settings. It decides when each aid
// may be used (level thresholds, a reward video ready, undo charges left) and what it costs,
// counts a time-limited challenge down and shows the steps left in a step-limited one, and
// offers a newly reached normal-challenge level. Opened by the level flow at every level start.
class MainPage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "MainPage";
    static constexpr float PollSeconds = 5.0f;  // per unit of the record's speed-up scale
    static constexpr float SlideSeconds = 1.0f;
    // How far past the screen edge a sliding side button goes.
    static constexpr float SlideMarginPixels = 8.0f;
    static constexpr float NoStepsPulseScale = 1.15f;
    static constexpr float NoStepsPulseSeconds = 0.8f;
    // Levels (0-based) from which an aid or a series is offered.
    static constexpr int ExtraBottleFromLevel = 2;
    static constexpr int BannerFromLevel = 2;
    static constexpr int SpeedUpFromLevel = 6;
    static constexpr int ChallengeAfterLevel = 3;
    static constexpr int NormalChallengeAfterLevel = 8;
    static constexpr int UndoChargesPerVideo = 5;

    void OnOpen() override;
    void OnClose() override;

    // Event handlers.
    void UpdateLevel(int levelCount);
    void UpdateCoin(int coinCount);
    void UpdateCashPool(double cash);
    void ClearPage(bool);
    void NoStepsAnim(bool);
    void LevelStartAndBtnHide(bool);
    void BtnInteractFalse(bool);
    void SetRewardUnlockSuggest(int);

    // Steps left in a step-limited level; the board calls it after every move there.
    static void UpdateChallengeSteps();
    // The speed-up caption, which the level flow's countdown writes while a speed-up runs.
    static engine::TextLabel* TimeText();

    // Button handlers.
    void OnResetClick();
    void OnUndoClick();
    void OnExtraBottleClick();
    void OnMoreGameClick();
    void OnSettingClick();
    void OnSkipLevelClick();
    void OnSpeedUpClick();
    void OnChallengeClick();
    void OnExitChallengeClick();
    void OnNormalChallengeClick();
    void OnShopClick();

    // Operations the layout may bind.
    void CheckIfDisplayMoreGame();
    void BtnSkipLevelAnim();
    void SetSpeedUp();
    void SetResetBtn();
    void SetBtnPos();

    // Greying and enabling of the four aids.
    void SkipLevelInteractFalse();
    void SkipLevelInteractTrue();
    void ExtraBottleInteractFalse();
    void ExtraBottleInteractTrue();
    void UndoInteractFalse();
    void UndoInteractTrue();
    void SpeedUpInteractFalse();
    void SpeedUpInteractTrue();

    // Readiness of the paid aids.
    void UpdateExtraBottleBtn();
    void UpdateUndoBtn();
    void SetSkipLevel();

    static bool CanShow() { return canShow_; }
    float ChallengeTimeClock() const { return challengeTimeClock_; }

    // Template value: the button the layout binds to OnShopClick ("" for none).
    void SetShopButtonName(std::string name) { shopButtonName_ = std::move(name); }

    // Forgets the class-wide state (tests, a new session).
    static void ResetClassState();

protected:
    void OnPageCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPageDestroyed() override;

private:
    using Text = corvane::PageElement<engine::TextLabel>;
    using Picture = corvane::PageElement<engine::Image>;
    using Part = corvane::PageElement<engine::SceneObject>;

    void ListenToEvents();
    void BtnAnim();
    // The horizontal move, in the button's own units, that takes the whole button off the screen
    // edge it is nearer to.
    static float SlideOffDistance(const engine::RectPlacement& rect);
    void ApplySpeedUpRule();
    void SetTimeScale();
    void SetChallengeBtn();
    void SetNormalChallengeBtn();
    void SetChallenge();
    void SetNormalChallengeUnlock();
    void ChallengeTextDisable();
    void ChallengeTextEnable();
    void OnUndoAdWatched();
    void OnSkipLevelAdWatched();
    void PollRewardVideo(float deltaSeconds);
    void CountDownChallenge(float deltaSeconds);
    void PlayClick() const;
    void PlayOpen() const;
    void PlayExtraBottleIdle();
    // What a series button's caption says: the series' name once open, else when it opens.
    static nlohmann::ordered_json SeriesCaption(const Text& open, const Text& locked);
    nlohmann::ordered_json CountdownDump() const;

    // Template value: the name of the shop button, read when the elements are bound.
    std::string shopButtonName_;

    // The template's elements, in the order of the state dump's "mainPage".
    corvane::PageDumpValue canShowDump_{this, "canShow", [] { return canShow_; }};
    corvane::PageButton btnReset_{this, "btnReset", &MainPage::OnResetClick, "buttons/reset"};
    corvane::PageButton btnUndo_{this, "btnUndo", &MainPage::OnUndoClick, "buttons/undo"};
    corvane::PageButton btnExtraBottle_{this, "btnExtraBottle", &MainPage::OnExtraBottleClick,
                                        "buttons/extraBottle"};
    corvane::PageButton btnSkipLevel_{this, "btnSkipLevel", &MainPage::OnSkipLevelClick, "buttons/skipLevel"};
    corvane::PageButton btnSpeedUp_{this, "btnSpeedUp", &MainPage::OnSpeedUpClick, "buttons/speedUp"};
    corvane::PageButton btnChallenge_{this, "btnChallenge", &MainPage::OnChallengeClick, "buttons/challenge"};
    corvane::PageButton btnNormalChallenge_{this, "btnNormalChallenge", &MainPage::OnNormalChallengeClick,
                                            "buttons/normalChallenge"};
    corvane::PageButton btnExitChallenge_{this, "btnExitChallenge", &MainPage::OnExitChallengeClick,
                                          "buttons/exitChallenge"};
    corvane::PageButton btnMoreGame_{this, "btnMoreGame", &MainPage::OnMoreGameClick};
    corvane::PageButton btnSetting_{this, "btnSetting", &MainPage::OnSettingClick};
    corvane::PageButton btnShop_{this, &shopButtonName_, &MainPage::OnShopClick};

    Text textLevel_{this, "textLevel", "texts/level"};
    Text textCoin_{this, "textCoin", "texts/coin"};
    Text textCashPool_{this, "textCashPool", "texts/cashPool"};
    Text textUndoTimes_{this, "textUndoTimes", "texts/undoTimes"};
    // The speed-up caption, which the level flow's countdown writes while a speed-up runs.
    Text timeText_{this, "timeText", "texts/speedUp"};
    corvane::PageDumpValue challengeCaptionDump_{
        this, "texts/challenge",
        [this] { return SeriesCaption(textChallengeState_, textChallengeLockState_); }};
    corvane::PageDumpValue normalChallengeCaptionDump_{
        this, "texts/normalChallenge",
        [this] { return SeriesCaption(textNormalChallengeState_, textNormalChallengeLockState_); }};
    Text textChallengeTimeClock_{
        this, "textChallengeTimeClock", {"texts/timeClock", corvane::DumpStyle::IfShown}};
    Text textChallengeStepsCount_{
        this, "textChallengeStepsCount", {"texts/stepsLeft", corvane::DumpStyle::IfShown}};

    // The limits of a challenge level as numbers: seconds left of a time limit, steps left of a
    // step limit, null for what the level does not limit.
    corvane::PageDumpValue countdownDump_{this, "countdown", [this] { return CountdownDump(); }};

    Part adUndoTips_{this, "adUndoTips", "badges/adUndoTips"};
    Picture resetADImage_{this, "resetADImage", "badges/resetAD"};
    Part infoRedPoint_{this, "InfoRedPoint", "badges/infoRedPoint"};
    Part redPoint_{this, "RedPoint", "badges/challengeRedPoint"};
    Part levelTitle_{this, "levelTitle", "badges/levelTitle"};

    Text textChallengeState_{this, "textChallengeState"};
    Text textChallengeLockState_{this, "textChallengeLockState"};
    Text textNormalChallengeState_{this, "textNormalChallengeState"};
    Text textNormalChallengeLockState_{this, "textNormalChallengeLockState"};
    Text textChallengeSteps_{this, "textChallengeSteps"};
    Text skipLevelText_{this, "skipLevelText"};
    corvane::PageElement<engine::Animator> btnExtraBottleAnimation_{this, "btnExtraBottle"};
    Picture speedUpImage_{this, "speedUpImage"};
    Picture challengeIconImage_{this, "challengeIconImage"};
    Picture normalChallengeIconImage_{this, "normalChallengeIconImage"};
    Picture extraBottleIconImage_{this, "extraBottleIconImage"};
    Picture undoIconImage_{this, "undoIconImage"};
    Picture skipLevelImage_{this, "skipLevelImage"};

    float challengeTimeClock_ = 0.0f;
    engine::Tween skipTweener_;
    engine::Tween challengeTweener_;
    engine::Tween signInTweener_;
    engine::Tween speedUpTweener_;
    engine::Tween noStepsPulse_;
    float updateTimer_ = 0.0f;

    static inline bool canShow_ = false;
};

}  // namespace game

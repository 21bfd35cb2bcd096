#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/UIBasePage.h"
#include "platform/core/Ref.h"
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
class MainPage : public corvane::UIBasePage {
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

    // The minutes the player was away since the last time the app left the foreground; the
    // speed-up keeps running meanwhile. Until the offline-time stamp lands this is a hook, which
    // answers 0 when nobody set it.
    using OfflineMinutes = std::function<int()>;
    static void SetOfflineMinutesSource(OfflineMinutes source);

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
    static engine::TextLabel* TimeText() { return timeText_.Get(); }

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
    // The page as a tester sees it: what each button shows and allows, the texts, the badges,
    // and what the page asked for this run (the state dump's "mainPage").
    nlohmann::ordered_json DumpJson() const;

    // Forgets the class-wide state (tests, a new session).
    static void ResetClassState();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void FindElements();
    void WireButtons();
    void ListenToEvents();
    void StopListening();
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
    void OpenPage(std::string_view field) const;
    void PlayExtraBottleIdle();

    engine::Ref<engine::TextLabel> textLevel_;
    engine::Ref<engine::TextLabel> textCoin_;
    engine::Ref<engine::TextLabel> textUndoTimes_;
    engine::Ref<engine::TextLabel> textCashPool_;
    engine::Ref<engine::TextLabel> textChallengeState_;
    engine::Ref<engine::TextLabel> textNormalChallengeState_;
    engine::Ref<engine::TextLabel> textChallengeTimeClock_;
    static inline engine::Ref<engine::TextLabel> textChallengeStepsCount_;
    engine::Ref<engine::TextLabel> textChallengeSteps_;
    engine::Ref<engine::TextLabel> textChallengeLockState_;
    engine::Ref<engine::TextLabel> textNormalChallengeLockState_;
    float challengeTimeClock_ = 0.0f;
    engine::Ref<engine::Button> btnReset_;
    engine::Ref<engine::Button> btnUndo_;
    engine::Ref<engine::Button> btnExtraBottle_;
    engine::Ref<engine::Animator> btnExtraBottleAnimation_;
    engine::Ref<engine::Button> btnMoreGame_;
    engine::Ref<engine::Button> btnSetting_;
    engine::Ref<engine::Button> btnSkipLevel_;
    engine::Ref<engine::TextLabel> skipLevelText_;
    engine::Ref<engine::Button> btnSpeedUp_;
    static inline engine::Ref<engine::TextLabel> timeText_;
    engine::Ref<engine::Image> speedUpImage_;
    engine::Ref<engine::Button> btnChallenge_;
    engine::Ref<engine::SceneObject> redPoint_;
    engine::Ref<engine::SceneObject> infoRedPoint_;
    engine::Ref<engine::Button> btnExitChallenge_;
    engine::Ref<engine::Button> btnNormalChallenge_;
    engine::Ref<engine::SceneObject> adUndoTips_;
    engine::Ref<engine::SceneObject> levelTitle_;
    engine::Ref<engine::SceneObject> challengeTitle_;
    engine::Ref<engine::Image> challengeIconImage_;
    engine::Ref<engine::Image> normalChallengeIconImage_;
    engine::Ref<engine::Image> extraBottleIconImage_;
    engine::Ref<engine::Image> undoIconImage_;
    engine::Ref<engine::Image> skipLevelImage_;
    engine::Ref<engine::Image> resetADImage_;
    static inline bool canShow_ = false;
    engine::Tween skipTweener_;
    engine::Tween challengeTweener_;
    engine::Tween signInTweener_;
    engine::Tween speedUpTweener_;
    engine::Tween noStepsPulse_;
    float updateTimer_ = 0.0f;

    std::string shopButtonName_;
    bool listening_ = false;
    static inline OfflineMinutes offlineMinutes_;
};

}  // namespace game

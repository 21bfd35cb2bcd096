/*
 * Switches a button between a ready and a waiting look according to whether a reward video is
 * available. OnEnabled checks at once, and OnFrame repeats the check at intervals until one
 * succeeds. CheckVideoState stores the answer and passes it to ShowReady, which updates the icons,
 * button, animation and shine together. A click puts the button back into the waiting state, which
 * starts the polling again.
 */
#include "framework/services/ads/AdButton.h"

#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/ShineEffect.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "platform/time/Clock.h"

namespace corvane {
namespace {

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) {
        image->Object().SetActive(shown);
    }
}

}  // namespace

void AdButton::SetIcons(engine::Ref<engine::Image> adIcon, engine::Ref<engine::Image> loadingIcon) {
    adIcon_ = std::move(adIcon);
    loadingIcon_ = std::move(loadingIcon);
}

void AdButton::OnCreated() {
    adButton_ = GetComponent<engine::Button>();
    animator_ = GetComponent<engine::Animator>();
    // Takes the first component that implements ShineEffect, whatever its concrete class. It is
    // kept as a Component reference, and Shine() casts it back.
    for (std::size_t i = 0; i < Object().ComponentCount(); ++i) {
        if (dynamic_cast<ShineEffect*>(&Object().ComponentAt(i))) {
            uiShiny_ = &Object().ComponentAt(i);
            break;
        }
    }
    if (adButton_) {
        adButton_->WhenClicked().Add([this] { OnClick(); });
    }
}

void AdButton::OnEnabled() {
    isVideoReady_ = false;
    CheckVideoState();
}

void AdButton::OnFrame() {
    // Polls only while no video is ready. With the last check at 10.0 s, the next falls due at
    // 13.0 s, less the small slack.
    if (!isVideoReady_ &&
        engine::Clock::RealTimeSinceStartup() - lastCheckTime_ + engine::Clock::kDeadlineSlackSeconds >=
            checkInterval) {
        CheckVideoState();
    }
}

void AdButton::CheckVideoState() {
    lastCheckTime_ = engine::Clock::RealTimeSinceStartup();
    isVideoReady_ = AdsManager::IsRewardVideoReady();
    ShowReady(isVideoReady_);
    if (isVideoReady_) {
        AnalyticsManager::OnRVButtonShow(adSceneId_);
    }
}

void AdButton::ShowReady(bool ready) {
    SetShown(adIcon_, ready);
    SetShown(loadingIcon_, !ready);
    if (adButton_) {
        adButton_->SetInteractable(ready);
    }
    if (animator_) {
        animator_->SetEnabled(ready);
        // Play is skipped when a clip is already running, so a repeated ready check does not call
        // it again.
        if (ready && !animator_->IsPlaying()) {
            animator_->Play(IdleClip);
        }
    }
    if (uiShiny_) {
        uiShiny_->SetEnabled(ready);
    }
}

// The button looks as it does without a video (the idle animation and the shine stop too) until a
// check finds one ready again.
void AdButton::OnClick() {
    // Switched off, the button is no video offer for the moment (the page pays another way).
    if (!Enabled()) {
        return;
    }
    // Counts the click as a check, so the next poll comes a full interval later instead of on the
    // next frame.
    lastCheckTime_ = engine::Clock::RealTimeSinceStartup();
    ShowReady(false);
    // Cleared before the handlers run, so a check made by one of them is not overwritten
    // afterwards.
    isVideoReady_ = false;
    onClick_.Run();
    AnalyticsManager::OnRVButtonClick(adSceneId_);
}

ShineEffect* AdButton::Shine() const {
    return uiShiny_ ? dynamic_cast<ShineEffect*>(uiShiny_.Get()) : nullptr;
}

void AdButton::PlayShiny() {
    if (ShineEffect* shine = Shine()) {
        shine->Play();
    }
}

}  // namespace corvane

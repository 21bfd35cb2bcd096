/*
 * Runs the real-name dialog, whose panes SwitchPane shows one at a time over a paused game. The
 * typed name and number are kept in RealNameAuthManager: OnRegisterClick stores them there, and
 * SwitchPane fills the fields from there. A request goes out only after ValidateInput accepts
 * both. Two per-frame hooks look after the rest, one ending the waiting tip and the other holding
 * the pause.
 */
#include "framework/compliance/RealNameAuthCanvas.h"

#include <fmt/format.h>

#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/compliance/RealNameAuthManager.h"
#include "framework/time/TimeManager.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Clock.h"

namespace corvane {

void RealNameAuthCanvas::OnPageCreated() {
    engine::KeepAcrossSceneLoads(Object());
    for (std::size_t i = 0; i < PanePaths.size(); ++i) {
        // The index doubles as the pane id, so the order of PanePaths must match
        // RealNameAuthPaneId; SwitchPane and CurrentPane cast between the two. A pane that is not
        // found stays null and is skipped later.
        panes_[i] = Object().Find(PanePaths[i]);
        if (!panes_[i]) {
            engine::Log::Errorf("{}: the template has no pane at '{}'", Object().Name(), PanePaths[i]);
        }
    }
    // The first register pane of a run starts empty.
    RealNameAuthManager::SetRealNameAuthRealName("");
    RealNameAuthManager::SetRealNameAuthIDCard("");
}

void RealNameAuthCanvas::SwitchPane(RealNameAuthPaneId pageId) {
    TimeManager::PauseGame();
    Object().SetActive(true);
    // Hiding every pane first leaves at most one showing, and none if the template lacks the
    // requested one.
    for (const auto& pane : panes_) {
        if (pane) {
            pane->SetActive(false);
        }
    }
    if (const auto& pane = panes_[static_cast<std::size_t>(pageId)]) {
        pane->SetActive(true);
    }
    if (pageId == RealNameAuthPaneId::TimeLimit && textTimeLimit1_) {
        textTimeLimit1_->SetTerm(std::string(TimeLimitTerm),
                                 {fmt::format("{}", RealNameAuthManager::RealNameAuthAge())});
    }
    if (pageId == RealNameAuthPaneId::Register) {
        // Warnings left from an earlier attempt are cleared, since the refilled text has not been
        // checked again.
        textWarningName_.SetShown(false);
        textWarningID_.SetShown(false);
        if (inputFieldName_) {
            inputFieldName_->SetText(RealNameAuthManager::RealNameAuthRealName());
        }
        if (inputFieldID_) {
            inputFieldID_->SetText(RealNameAuthManager::RealNameAuthIDCard());
        }
    }
}

// Reads the panes themselves, not a remembered id; the lowest id wins if several are active.
std::optional<RealNameAuthPaneId> RealNameAuthCanvas::CurrentPane() const {
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        if (panes_[i] && panes_[i]->ActiveSelf()) {
            return static_cast<RealNameAuthPaneId>(i);
        }
    }
    return std::nullopt;
}

void RealNameAuthCanvas::OnRegisterClick() {
    PlayClick();
    // Stored before validation, so a refused entry is still there when SwitchPane next fills the
    // fields.
    RealNameAuthManager::SetRealNameAuthRealName(inputFieldName_ ? inputFieldName_->Text() : std::string());
    RealNameAuthManager::SetRealNameAuthIDCard(inputFieldID_ ? inputFieldID_->Text() : std::string());
    if (ValidateInput()) {
        RealNameAuthManager::RealNameCertifyRequest();
    }
}

bool RealNameAuthCanvas::ValidateInput() {
    // Both checks run before their results are combined, so both warnings can show after one
    // click. A missing field is checked as empty text.
    const bool nameValid =
        RealNameAuthManager::IsRealNameValid(inputFieldName_ ? inputFieldName_->Text() : "");
    textWarningName_.SetShown(!nameValid);
    const bool idValid = RealNameAuthManager::IsIDValid(inputFieldID_ ? inputFieldID_->Text() : "");
    textWarningID_.SetShown(!idValid);
    return nameValid && idValid;
}

void RealNameAuthCanvas::OnBackGameClick() {
    PlayClick();
    // When this returns true the dialog stays up and the game stays paused.
    if (RealNameAuthManager::CheckTimeLimit()) {
        return;
    }
    TimeManager::StartGame();
    // Must go with the resume above: a dialog still receiving frames would pause the game again in
    // OnAfterFrame.
    Object().SetActive(false);
}

void RealNameAuthCanvas::OnOpenRegisterPaneClick() {
    PlayClick();
    RealNameAuthManager::SetIsRealNameAuthed(false);
    RealNameAuthManager::ShowRealNameAuthCanvas();
}

void RealNameAuthCanvas::OnExitGameClick() {
    PlayClick();
    engine::Runtime::RequestQuit();
}

void RealNameAuthCanvas::ShowWaitingTip() {
    waitingTip_.SetShown(true);
    // Real time is used because the time scale is held at 0 while the dialog is up, so scaled time
    // would never reach the limit. Showing the tip again restarts the wait.
    loadingShowStartTime_ = engine::Clock::RealTimeSinceStartup();
}

void RealNameAuthCanvas::CloseWaitingTip() {
    waitingTip_.SetShown(false);
}

void RealNameAuthCanvas::OnFrame() {
    if (waitingTip_.Shown() &&
        engine::Clock::RealTimeSinceStartup() - loadingShowStartTime_ >= waitDuration) {
        // Only hides the tip; a request under way is not touched.
        CloseWaitingTip();
    }
}

// The game stays paused while the dialog is up, also when the level that starts beneath it sets
// its own speed (the dialog can open in the frame the game scene arrives).
void RealNameAuthCanvas::OnAfterFrame() {
    // The test keeps PauseGame from running every frame; it is called only after something else
    // has changed the scale.
    if (engine::Clock::TimeScale() != 0.0f) {
        TimeManager::PauseGame();
    }
}

void RealNameAuthCanvas::PlayClick() {
    // A missing asset only mutes the click, and the handler that called this carries on.
    if (auto audio = engine::ConfigAssets::Load<AudioConfig>("AudioConfig")) {
        AudioManager::PlaySound(audio->Click, 1.0f, 1.0f);
    }
}

}  // namespace corvane

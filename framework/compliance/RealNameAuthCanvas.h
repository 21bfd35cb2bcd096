/*
 * Declares the dialog page that RealNameAuthManager drives. The manager's OpenPane picks the pane
 * through SwitchPane, and its request code brackets the wait for an answer with ShowWaitingTip and
 * CloseWaitingTip. Button presses come back through the member handlers bound to the PageButton
 * fields. The read-only accessors let the manager's state dump report what is on screen.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/compliance/RealNameAuthPaneId.h"
#include "framework/ui/TemplatePage.h"
#include "platform/ui/InputField.h"

namespace corvane {

// The real-name dialog (template "RealNameAuthCanvas"): one overlay with six panes that pauses
// the game while it is up. It is left only by verifying, by passing the play-time check or by
// quitting the app. Made once by RealNameAuthManager and kept across scene loads.
class RealNameAuthCanvas : public TemplatePage {
public:
    static constexpr std::string_view kTypeName = "RealNameAuthCanvas";
    static constexpr double waitDuration = 6.5;
    // Where each pane sits in the template, in RealNameAuthPaneId order.
    static constexpr std::array<std::string_view, RealNameAuthPaneCount> PanePaths{
        "bg/paneRegister", "bg/paneRegisterSucc", "bg/paneRegisterFail",
        "bg/paneInfo",     "bg/paneTimeLimit",    "bg/panePayLimit"};
    static constexpr std::string_view TimeLimitTerm = "idt_RealNameTimeLimit";

    // The remote switch is tested in RealNameAuthManager::OpenPane before it calls this, so a
    // direct call skips that test.
    void SwitchPane(RealNameAuthPaneId pageId);
    void OnRegisterClick();
    void OnBackGameClick();
    static void OnOpenRegisterPaneClick();
    static void OnExitGameClick();
    void ShowWaitingTip();
    // Called first thing when an answer is handled, whether the request succeeded or failed.
    void CloseWaitingTip();

    // The pane shown, when one is.
    std::optional<RealNameAuthPaneId> CurrentPane() const;
    bool NameWarningShown() const { return textWarningName_.Shown(); }
    bool IDWarningShown() const { return textWarningID_.Shown(); }
    bool WaitingTipShown() const { return waitingTip_.Shown(); }
    engine::InputField* NameField() const { return inputFieldName_.Get(); }
    engine::InputField* IDField() const { return inputFieldID_.Get(); }
    const engine::TextLabel* TimeLimitText() const { return textTimeLimit1_.Get(); }

protected:
    void OnPageCreated() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    bool ValidateInput();
    // Wraps the static handler because the buttons below are bound to pointers to members, and the
    // address of a static function is a plain function pointer.
    void OpenRegisterPane() { OnOpenRegisterPaneClick(); }
    void ExitGame() { OnExitGameClick(); }
    static void PlayClick();

    PageButton btnContinuePlay_{this, "btnContinuePlay", &RealNameAuthCanvas::OnBackGameClick,
                                "btnContinuePlay"};
    PageButton btnTryAgain_{this, "btnTryAgain", &RealNameAuthCanvas::OpenRegisterPane, "btnTryAgain"};
    PageButton btnRenewInfo_{this, "btnRenewInfo", &RealNameAuthCanvas::OpenRegisterPane, "btnRenewInfo"};
    PageButton btnRegisterPaneExit_{this, "btnRegisterPaneExit", &RealNameAuthCanvas::ExitGame,
                                    "btnRegisterPaneExit"};
    PageButton btnTimeLimitPaneExit_{this, "btnTimeLimitPaneExit", &RealNameAuthCanvas::ExitGame,
                                     "btnTimeLimitPaneExit"};
    PageButton btnRegister_{this, "btnRegister", &RealNameAuthCanvas::OnRegisterClick, "btnRegister"};
    PageElement<engine::TextLabel> textTimeLimit1_{
        this, "textTimeLimit1", {"textTimeLimit1", DumpStyle::IfShown}};
    PageElement<engine::SceneObject> waitingTip_{this, "waitingTip"};
    PageElement<engine::InputField> inputFieldName_{this, "inputFieldName"};
    PageElement<engine::InputField> inputFieldID_{this, "inputFieldID"};
    PageElement<engine::SceneObject> textWarningName_{this, "textWarningName"};
    PageElement<engine::SceneObject> textWarningID_{this, "textWarningID"};

    // Has as many slots as PanePaths. That table follows the enum values: entry 4,
    // "bg/paneTimeLimit", belongs to TimeLimit = 4. Raising RealNameAuthPaneCount without adding a
    // path still compiles and leaves an empty path at the end.
    std::array<engine::Ref<engine::SceneObject>, RealNameAuthPaneCount> panes_;
    double loadingShowStartTime_ = 0;
};

}  // namespace corvane

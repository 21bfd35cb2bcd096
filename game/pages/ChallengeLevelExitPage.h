#pragma once

#include <string_view>

#include "framework/ui/DialogAnimation.h"
#include "framework/ui/TemplatePage.h"

namespace game {

// Asks before leaving a challenge or normal-challenge level from the main page: confirming goes
// back to the normal level and opens that series' page; cancelling lets the level go on.
class ChallengeLevelExitPage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "ChallengeLevelExitPage";

    void OnOpen() override;

    void OnClick();
    void OnCancel();

protected:
    void OnPageCreated() override;

private:
    corvane::PageButton clickBtn_{this, "clickBtn", &ChallengeLevelExitPage::OnClick, "buttons/click"};
    corvane::PageButton returnBtn_{this, "returnBtn", &ChallengeLevelExitPage::OnCancel, "buttons/return"};
    corvane::PageButton cancelBtn_{this, "cancelBtn", &ChallengeLevelExitPage::OnCancel, "buttons/cancel"};

    corvane::DialogAnimation animation_;
    bool leaving_ = false;
};

}  // namespace game

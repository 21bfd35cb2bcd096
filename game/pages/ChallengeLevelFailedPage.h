#pragma once

#include <string>
#include <string_view>

#include "framework/ui/DialogAnimation.h"
#include "framework/ui/TemplatePage.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace game {

// Shown when a challenge or normal-challenge level runs out of time or steps: retry starts the
// same level again with a fresh limit (a normal-challenge retry costs no video); give up goes
// back to the normal level the player was on.
class ChallengeLevelFailedPage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "ChallengeLevelFailedPage";

    void OnOpen() override;

    void OnClick();
    void OnRetry();

protected:
    void OnPageCreated() override;

private:
    corvane::PageButton clickBtn_{this, "clickBtn", &ChallengeLevelFailedPage::OnClick, "buttons/click"};
    corvane::PageButton retryBtn_{this, "retryBtn", &ChallengeLevelFailedPage::OnRetry, "buttons/retry"};
    corvane::PageElement<engine::TextLabel> reasonText_{this, "reasonText", "texts/reason"};
    corvane::PageElement<engine::SceneObject> timeIcon_{this, "timeIcon"};
    corvane::PageElement<engine::SceneObject> stepsIcon_{this, "stepsIcon"};
    corvane::PageDumpValue reasonDump_{this, "reason", [this] { return reason_; }};
    corvane::PageDumpValue openingsDump_{this, "openings", [this] { return openings_; }};

    corvane::DialogAnimation animation_;
    // What ran out: "time" or "steps" (the restriction of the level on the board when it opened).
    std::string reason_;
    int openings_ = 0;
    // Retry or give up acts once per opening: a second tap during the closing animation would
    // otherwise take the player's level index down twice.
    bool leaving_ = false;
};

}  // namespace game

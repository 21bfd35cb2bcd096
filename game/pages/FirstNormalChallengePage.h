#pragma once

#include <string_view>

#include "framework/ui/DialogAnimation.h"
#include "framework/ui/TemplatePage.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace game {

// The preview of one normal-challenge level (GameController::CurNormalChallengeLevelIndex): its
// board and what it restricts, with the button that starts it for a reward video. Opened from
// the list and by the main page when a new normal-challenge level has just opened.
class FirstNormalChallengePage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "FirstNormalChallengePage";

    void OnOpen() override;

    void OnClick();
    void Close();

protected:
    void OnPageCreated() override;

private:
    void StartLevel();

    corvane::PageButton closeBtn_{this, "closeBtn", &FirstNormalChallengePage::Close, "buttons/close"};
    corvane::PageButton confirmBtn_{this, "confirmBtn", &FirstNormalChallengePage::OnClick,
                                    "buttons/confirm"};
    corvane::PageElement<engine::Image> previewImg_{this, "previewImg"};
    corvane::PageElement<engine::TextLabel> previewText_{this, "previewText", "texts/preview"};
    corvane::PageDumpValue levelDump_{this, "level", [this] { return level_; }};
    corvane::PageDumpValue previewDump_{this, "preview", [this] { return preview_; }};

    corvane::DialogAnimation animation_;
    int level_ = 0;
    // The sprite name of the picture on show.
    std::string preview_;
    // One video starts one level, however often the button was tapped while it played, and
    // none starts once the page is closing.
    bool started_ = false;
};

}  // namespace game

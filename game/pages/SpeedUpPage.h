#pragma once

#include <string_view>

#include "game/pages/PopUpDialogPage.h"
#include "platform/ui/TextLabel.h"

namespace game {

// Offers to run the game faster for a while in return for a reward video: twice as fast, three
// times from the third video of one speed-up run, each video adding GameConfig::baseSpeedUpTime
// seconds. The level flow counts the time down and ends the speed-up; the page shows what is left.
class SpeedUpPage : public PopUpDialogPage {
public:
    static constexpr std::string_view kTypeName = "SpeedUpPage";
    static constexpr int FasterFromVideo = 3;
    static constexpr int Speed = 2;
    static constexpr int FasterSpeed = 3;

    void OnClick();
    void Close();

    // The reward of one watched video (also what a test runs in its place).
    static void OnVideoWatched();

protected:
    void OnFrame() override;

private:
    void ShowTimeLeft();

    corvane::PageButton clickBtn_{this, "clickBtn", &SpeedUpPage::OnClick, "buttons/click"};
    corvane::PageButton returnBtn_{this, "returnBtn", &SpeedUpPage::Close, "buttons/return"};
    corvane::PageElement<engine::TextLabel> timeText_{this, "timeText", "texts/time"};
};

}  // namespace game

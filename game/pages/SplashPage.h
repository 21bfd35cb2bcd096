#pragma once

#include <string_view>

#include "framework/ui/TemplatePage.h"
#include "platform/ui/Image.h"

namespace game {

// The brand screen inside the game: the splash art and the logo of the start-up scene for
// `duration` seconds of game time, then the player's current level. The time left is kept
// across openings, so a page opened again after it finished closes on its first frame; with the
// game's time scale at 0 it stays up.
class SplashPage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "SplashPage";
    static constexpr float DefaultDuration = 2.0f;

    float Duration() const { return duration_; }

protected:
    void OnPageCreated() override;
    void OnFrame() override;

private:
    corvane::PageElement<engine::Image> splashBg_{this, "splashBg"};
    corvane::PageElement<engine::Image> logo_{this, "logo", "logo"};
    corvane::PageDumpValue durationDump_{this, "duration", [this] { return duration_; }};

    float duration_ = DefaultDuration;
};

}  // namespace game

#pragma once

#include <string_view>

#include "framework/ui/TemplatePage.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

// The title screen: the logo and a pulsing start button that starts the player's current level.
// Nothing in the game opens it by itself; testers open it from the console or a script.
class StartPage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "StartPage";
    static constexpr float PulseScale = 1.4f;
    static constexpr float PulseSeconds = 1.0f;

    // The start button: closes the page and starts the record's current level.
    void Close();

protected:
    void OnPageCreated() override;
    void OnPageDestroyed() override;

private:
    corvane::PageElement<engine::Image> logo_{this, "logo", "logo"};
    corvane::PageButton startBtn_{this, "startBtn", &StartPage::Close, "buttons/start"};
    corvane::PageDumpValue startScaleDump_{this, "startScale", [this] { return StartScale(); }};

    float StartScale() const;

    // Endless, between the button's own size and PulseScale times it, on real time like every
    // page animation.
    engine::Tween pulse_;
};

}  // namespace game

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/InputReceiver.h"
#include "platform/input/InputRouter.h"

namespace corvane {
class UIBasePage;
}

namespace engine {
class Button;
}

namespace game {

// Desktop keys for the buttons a player would tap: Escape presses the close or return button of
// the topmost open page that has one, Ctrl+Z presses the main page's undo button while the main
// page is on top. Both go through the button, so they cost and sound exactly like a tap, and a
// button that could not be tapped (hidden or greyed) is not pressed either.
class PageShortcuts : public engine::Component, public engine::InputReceiver {
public:
    static constexpr std::string_view kTypeName = "PageShortcuts";
    // Above the UI, which would otherwise be offered keys first.
    static constexpr int InputPriority = 200;
    // The names page templates give their close and return buttons.
    static constexpr std::array<std::string_view, 6> CloseButtonNames{"btnClose",  "closeBtn", "btnReturn",
                                                                      "returnBtn", "btnBack",  "backBtn"};
    static constexpr std::string_view MainPageName = "Main";
    static constexpr std::string_view UndoButtonName = "btnUndo";

    // Open pages, topmost first.
    static std::vector<corvane::UIBasePage*> OpenPagesTopFirst();
    // What Escape may close, topmost first: the open pages and the modal dialogs above them.
    static std::vector<const engine::SceneObject*> ClosableTopFirst();
    // The page's close or return button, when it has one that is on screen.
    static engine::Button* CloseButtonOf(const corvane::UIBasePage& page);
    static engine::Button* CloseButtonOf(const engine::SceneObject& pageOrDialog);

    bool OnPointerDown(const engine::PointerEvent&) override { return false; }
    bool OnKeyPress(const engine::KeyPress& press) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool PressCloseOfTopPage();
    bool PressUndo();

    engine::InputRegistration registration_;
};

}  // namespace game

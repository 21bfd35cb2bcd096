#pragma once

#include "framework/ui/DialogAnimation.h"
#include "framework/ui/TemplatePage.h"

namespace game {

// The small dialogs of the main page (extra bottle, speed-up, settings): they fade in and grow
// to full size when opened and shrink away when closed by their close or return button, on real
// time, so that a running speed-up never hurries them. Their section of the state dump starts
// with "open".
class PopUpDialogPage : public corvane::TemplatePage {
public:
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float ScaleSeconds = 0.3f;

    void OnOpen() override;
    bool IsOpen() const;

protected:
    // fadeOut: also fade away while shrinking.
    explicit PopUpDialogPage(bool fadeOut = false) : fadeOut_(fadeOut) {}

    void OnPageCreated() override;
    // The click sound, then the shrinking; the page closes once it is done.
    void CloseAnimated();
    // Hidden at once, without the animation: the page's offer was taken.
    void CloseNow();

    static void PlayClick();
    static void PlayOpen();

private:
    corvane::PageDumpValue openDump_{this, "open", [this] { return IsOpen(); }};
    corvane::DialogAnimation animation_;
    bool fadeOut_;
};

}  // namespace game

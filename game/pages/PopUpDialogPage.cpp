/*
 * Ties a dialog's opening and closing animation to its life in the UIManager. OnPageCreated
 * attaches the animation that OnOpen then plays, so an override of either has to keep that order.
 */
#include "game/pages/PopUpDialogPage.h"

#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"

namespace game {

void PopUpDialogPage::OnPageCreated() {
    animation_.Attach(*this, {.fadeInSeconds = FadeInSeconds,
                              .scaleInSeconds = ScaleSeconds,
                              .scaleOutSeconds = ScaleSeconds,
                              .fadeOut = fadeOut_});
}

void PopUpDialogPage::OnOpen() {
    animation_.PlayOpen();
}

bool PopUpDialogPage::IsOpen() const {
    // Still true while the closing animation runs, because the page is closed only when that ends.
    return Object().ActiveInHierarchy();
}

void PopUpDialogPage::CloseAnimated() {
    PlayClick();
    // The page is closed in the callback; closing it right after PlayClose would take it off the
    // screen before the shrinking could be seen.
    animation_.PlayClose([this] { corvane::UIManager::Close(*this); });
}

// The opening stays built (DialogAnimation::Stop would end it for good); the next PlayOpen starts
// it from nothing again.
void PopUpDialogPage::CloseNow() {
    corvane::UIManager::Close(*this);
}

void PopUpDialogPage::PlayClick() {
    if (auto audio = ConfigManager::AudioConfig()) {
        corvane::AudioManager::PlaySound(audio->Click, 1.0f, 1.0f);
    }
}

void PopUpDialogPage::PlayOpen() {
    if (auto audio = ConfigManager::AudioConfig()) {
        corvane::AudioManager::PlaySound(audio->Open, 1.0f, 1.0f);
    }
}

}  // namespace game

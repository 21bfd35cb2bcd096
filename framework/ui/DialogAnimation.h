#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/RectPlacement.h"

namespace corvane {

// How the game's dialogs come and go: opening fades a dialog in and grows it from nothing,
// closing shrinks it away before the dialog is hidden. Both run on real time, so a speed-up of
// the game never hurries the interface, and each takes over from the other when it starts while
// the other still runs. A page keeps one as a member and attaches it when it is created:
//   animation_.Attach(*this, {.fadeInSeconds = 0.5f, .scaleInSeconds = 0.3f});
//   animation_.PlayOpen();                                           // in OnOpen
//   animation_.PlayClose([this] { UIManager::Close(*this); });       // from the close button
class DialogAnimation {
public:
    struct Timing {
        float fadeInSeconds = 0.5f;
        float scaleInSeconds = 0.3f;
        // Standing at full size at the end of the opening before it is over.
        float holdSeconds = 0.0f;
        float scaleOutSeconds = 0.3f;
        // Fades out too while it shrinks.
        bool fadeOut = false;
    };

    DialogAnimation() = default;
    DialogAnimation(const DialogAnimation&) = delete;
    DialogAnimation& operator=(const DialogAnimation&) = delete;
    ~DialogAnimation();

    // Animates the page's rectangle and its group opacity (added where the template has none),
    // and hides it at once: scale 0, opacity 0. The opening is built here and replayed by every
    // PlayOpen. A page without a rectangle does not animate: it opens and closes at once.
    void Attach(engine::Component& page, Timing timing);

    // From nothing to full size and opacity, from the start every time.
    void PlayOpen();
    // Shrinks to nothing, then calls `whenHidden` (which hides the page) once.
    void PlayClose(std::function<void()> whenHidden);
    bool IsPlaying() const { return opening_.IsPlaying() || closing_.IsPlaying(); }

    // Ends both where they stand; a pending `whenHidden` is not called. A later PlayOpen opens
    // the page in full again.
    void Stop();

private:
    // The opening, paused at its start, replayed by PlayOpen.
    void BuildOpening();

    engine::Ref<engine::RectPlacement> rect_;
    engine::Ref<engine::GroupOpacity> group_;
    Timing timing_;
    engine::TweenSequence opening_;
    engine::TweenSequence closing_;
};

}  // namespace corvane

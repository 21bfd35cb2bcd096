/*
 * Starts and stops playback; Play sets fresh_ so that Advance also passes events at time 0.
 */
#include "platform/render/ClipPlayer.h"

namespace engine {

void ClipPlayer::Play(const AnimationClip& clip) {
    clip_ = &clip;
    time_ = 0.0f;
    playing_ = true;
    fresh_ = true;
}

void ClipPlayer::Stop() {
    clip_ = nullptr;
    playing_ = false;
    fresh_ = false;
}

}  // namespace engine

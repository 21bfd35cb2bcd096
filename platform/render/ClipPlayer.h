#pragma once

#include "platform/render/AnimationClip.h"

#include <algorithm>

namespace engine {

// Plays one clip at a time: moves the playhead and reports each event once as it is passed.
// The caller applies the pose; the player owns nothing but its clip pointer, which must outlive
// the playback.
class ClipPlayer {
public:
    // Starts `clip` from its beginning (restarting it when it is already playing).
    void Play(const AnimationClip& clip);
    void Stop();

    bool IsPlaying() const { return playing_; }
    const AnimationClip* Clip() const { return clip_; }
    float Time() const { return time_; }

    // Moves the playhead by `deltaSeconds` (0 refreshes the pose and passes no event except
    // those at the very start of a fresh playback) and calls `onEvent(const ClipEvent&)` for
    // every event passed, in time order. A clip that is not looping stops at its end, after its
    // last events.
    template <typename OnEvent>
    void Advance(float deltaSeconds, OnEvent&& onEvent);

    // The pose at the playhead (a clip that ran to its end holds its last pose); empty once stopped.
    ClipPose Pose() const { return clip_ ? clip_->Sample(time_) : ClipPose{}; }

private:
    template <typename OnEvent>
    void PassEvents(float from, float to, bool includeFrom, OnEvent& onEvent);

    const AnimationClip* clip_ = nullptr;
    float time_ = 0.0f;
    bool playing_ = false;
    bool fresh_ = false;
};

template <typename OnEvent>
void ClipPlayer::Advance(float deltaSeconds, OnEvent&& onEvent) {
    if (!playing_ || !clip_) {
        return;
    }
    float remaining = deltaSeconds > 0.0f ? deltaSeconds : 0.0f;
    // Events may stop or restart playback; the loop re-checks after each stretch.
    while (playing_) {
        const AnimationClip* clip = clip_;
        float from = time_;
        float to = std::min(from + remaining, clip->length);
        bool reachesEnd = from + remaining >= clip->length;
        bool includeFrom = fresh_;
        fresh_ = false;
        time_ = to;
        remaining -= to - from;
        PassEvents(from, to, includeFrom, onEvent);
        if (clip_ != clip || fresh_ || !playing_) {
            return;  // an event changed the playback
        }
        if (!reachesEnd) {
            return;
        }
        if (!clip->looping || clip->length <= 0.0f) {
            playing_ = false;
            return;
        }
        time_ = 0.0f;
        fresh_ = true;
        if (remaining <= 0.0f) {
            return;
        }
    }
}

template <typename OnEvent>
void ClipPlayer::PassEvents(float from, float to, bool includeFrom, OnEvent& onEvent) {
    const AnimationClip* clip = clip_;
    for (const ClipEvent& event : clip->events) {
        bool after = includeFrom ? event.time >= from : event.time > from;
        if (after && event.time <= to) {
            onEvent(event);
            if (clip_ != clip || fresh_ || !playing_) {
                return;
            }
        }
    }
}

}  // namespace engine

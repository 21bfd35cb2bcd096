#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline that plays as a unit. The sequence owns what is
// put in it: those tweens follow its clock and playback, not their own.
class TweenSequence : public TweenOptions<TweenSequence> {
public:
    TweenSequence() = default;
    explicit TweenSequence(TweenId id) : TweenOptions(id) {}

    // After everything placed so far.
    TweenSequence Then(const TweenHandle& next);
    // Alongside the last tween placed with Then (from the start when there is none).
    TweenSequence With(const TweenHandle& partner);
    // A pause at the end.
    TweenSequence Wait(float seconds);
    // Runs when playing forwards passes the current end.
    TweenSequence Call(std::function<void()> callback);
};

}  // namespace engine

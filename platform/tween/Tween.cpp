/*
 * Turns calls on a handle into edits of the pooled state behind it. Each call looks the id up
 * again in the registry, so a handle whose tween has gone finds null and falls through to doing
 * nothing or a neutral answer. Most controls only set flags that the next registry update acts on;
 * restarting and killing go to the registry because they also reach the children of a sequence.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "platform/tween/TweenRegistry.h"

namespace engine {

using tween_detail::kNoSlot;
using tween_detail::TweenRegistry;
using tween_detail::TweenState;

namespace {

TweenState* Live(TweenId id) {
    return TweenRegistry::Instance().Find(id);
}

// Playback controls steer tweens that run on their own; one inside a sequence follows it.
TweenState* LiveTopLevel(TweenId id) {
    TweenState* state = Live(id);
    return state && state->parent == kNoSlot ? state : nullptr;
}

}  // namespace

bool TweenHandle::IsActive() const {
    return Live(id_) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenState* state = Live(id_);
    if (!state) {
        return false;
    }
    if (state->parent == kNoSlot) {
        return state->playing;
    }
    // The owner may itself sit in a sequence, so the question climbs parent by parent until a
    // top-level tween answers from its own flag.
    const TweenState& owner = TweenRegistry::Instance().At(state->parent);
    return TweenHandle(TweenRegistry::IdOf(owner)).IsPlaying() && state->started && !state->completed;
}

double TweenHandle::Elapsed() const {
    const TweenState* state = Live(id_);
    return state ? state->position : 0.0;
}

double TweenHandle::Length() const {
    const TweenState* state = Live(id_);
    return state ? state->Length() : 0.0;
}

void TweenHandle::Play() {
    if (TweenState* state = LiveTopLevel(id_)) {
        // Refuses to start when there is nothing left to play in that direction: a reusable tween
        // that has reached its end stays put here until PlayBackwards or Restart.
        state->playing = state->backwards ? state->position > 0.0 : !state->completed;
    }
}

void TweenHandle::Pause() {
    if (TweenState* state = LiveTopLevel(id_)) {
        state->playing = false;
    }
}

void TweenHandle::PlayForwards() {
    if (TweenState* state = LiveTopLevel(id_)) {
        // The play head is kept, so a 0.5 s tween turned round at 0.3 s needs 0.2 s more to
        // finish.
        state->backwards = false;
        state->playing = !state->completed;
    }
}

void TweenHandle::PlayBackwards() {
    if (TweenState* state = LiveTopLevel(id_)) {
        state->backwards = true;
        state->playing = state->position > 0.0;
    }
}

void TweenHandle::Restart() {
    if (TweenState* state = LiveTopLevel(id_)) {
        TweenRegistry::Instance().Restart(*state);
    }
}

void TweenHandle::Kill(bool complete) {
    if (TweenState* state = Live(id_)) {
        TweenRegistry::Instance().Kill(*state, complete);
    }
}

void TweenHandle::SetDelay(float seconds) {
    if (TweenState* state = LiveTopLevel(id_)) {
        state->delay = std::max(0.0f, seconds);
    }
}

void TweenHandle::SetLoops(int count, LoopStyle style) {
    if (TweenState* state = LiveTopLevel(id_)) {
        // Any negative count means endless and 0 becomes 1, so the count is never 0 and `loops -
        // 1` in playback is a valid last loop.
        state->loops = count < 0 ? kLoopForever : std::max(1, count);
        state->loopStyle = style;
        // An endless loop of no length would never let a frame end.
        if (state->loops == kLoopForever && state->kind == tween_detail::Kind::Value &&
            state->duration <= 0.0) {
            state->loops = 1;
        }
    }
}

void TweenHandle::SetClock(TweenClock clock) {
    if (TweenState* state = LiveTopLevel(id_)) {
        state->clock = clock;
    }
}

void TweenHandle::SetReusable() {
    if (TweenState* state = LiveTopLevel(id_)) {
        state->reusable = true;
    }
}

void TweenHandle::SetPausedAtStart() {
    if (TweenState* state = LiveTopLevel(id_)) {
        state->playing = false;
    }
}

void TweenHandle::SetCompletion(std::function<void()> callback) {
    // Uses Live, unlike most setters: a child in a sequence may still get its own completion
    // callback.
    if (TweenState* state = Live(id_)) {
        state->onComplete = std::move(callback);
    }
}

Tween Tween::WithEase(Ease ease) {
    if (TweenState* state = Live(id_)) {
        state->ease = ease;
    }
    return *this;
}

}  // namespace engine

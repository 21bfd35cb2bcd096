#include "framework/tween/TweenCase.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "framework/tween/TweenManager.h"

namespace corvane {

TweenCase& TweenCase::StartTween() {
    TweenManager::AddTween(*this, tweenType);
    return *this;
}

TweenCase& TweenCase::Kill() {
    TweenManager::Kill(*this);
    return *this;
}

TweenCase& TweenCase::Complete() {
    isPaused = false;
    isCompleted = true;
    state = 1.0f;
    return *this;
}

TweenCase& TweenCase::Pause() {
    isPaused = true;
    return *this;
}

TweenCase& TweenCase::Resume() {
    isPaused = false;
    return *this;
}

TweenCase& TweenCase::SetType(TweenType type) {
    tweenType = type;
    return *this;
}

TweenCase& TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return *this;
}

TweenCase& TweenCase::SetEasing(Ease::Type ease) {
    easeFunction = Ease::GetFunction(ease);
    return *this;
}

TweenCase& TweenCase::SetTime(float duration) {
    delay = duration;
    return *this;
}

TweenCase& TweenCase::OnComplete(TweenCallback callback) {
    onCompleteCallback.push_back(std::move(callback));
    return *this;
}

void TweenCase::NextState(float deltaTime) {
    // A zero (or negative) duration is over at once; deltaTime / 0 would leave NaN progress.
    const float next = delay > 0.0f ? state + deltaTime / delay : 1.0f;
    state = std::isnan(next) ? state : std::clamp(next, 0.0f, 1.0f);
    if (state >= 1.0f) {
        isCompleted = true;
    }
}

void TweenCase::RunCompletionCallbacks() {
    // The list is set aside while it runs: a callback may add callbacks (they run next time),
    // and the one running must not move under itself.
    std::vector<TweenCallback> running;
    running.swap(onCompleteCallback);
    for (const TweenCallback& callback : running) {
        if (callback) {
            callback();
        }
    }
    std::vector<TweenCallback> added;
    added.swap(onCompleteCallback);
    onCompleteCallback.swap(running);
    std::move(added.begin(), added.end(), std::back_inserter(onCompleteCallback));
}

}  // namespace corvane

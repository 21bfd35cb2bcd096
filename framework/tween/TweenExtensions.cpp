/*
 * Starts volume fades on the tween scheduler and hands the caller the tween, so that it can still
 * be controlled while it runs.
 */
#include "framework/tween/TweenExtensions.h"

namespace corvane {

std::shared_ptr<TweenCaseAudioSourceVolume> TweenExtensions::MDOVolume(
    const std::shared_ptr<TweenAudioSource>& source, float resultValue, float time, bool unscaledTime,
    TweenType tweenType) {
    auto tween = std::make_shared<TweenCaseAudioSourceVolume>(source, resultValue);
    tween->SetTime(time).SetUnscaledMode(unscaledTime).SetType(tweenType).StartTween();
    return tween;
}

}  // namespace corvane

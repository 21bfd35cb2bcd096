#pragma once

#include <memory>

#include "framework/tween/TweenAudioSource.h"
#include "framework/tween/TweenCaseAudioSourceVolume.h"
#include "framework/tween/TweenType.h"

namespace corvane {

class TweenExtensions {
public:
    // Fades the source's volume from its current value to resultValue over `time` seconds.
    static std::shared_ptr<TweenCaseAudioSourceVolume> MDOVolume(
        const std::shared_ptr<TweenAudioSource>& source, float resultValue, float time,
        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
};

}  // namespace corvane

#pragma once

#include <memory>

#include "framework/tween/TweenAudioSource.h"
#include "framework/tween/TweenCaseFunction.h"

namespace corvane {

// Fades a source's volume from what it is now to a target. Holds the source weakly: a source
// that is gone (or whose scene object is destroyed) ends the fade without touching anything.
class TweenCaseAudioSourceVolume : public TweenCaseFunction<std::weak_ptr<TweenAudioSource>, float> {
public:
    TweenCaseAudioSourceVolume(const std::shared_ptr<TweenAudioSource>& source, float resultValue);

    bool Validate() override;
    void Invoke() override;
    void DefaultComplete() override;
};

}  // namespace corvane

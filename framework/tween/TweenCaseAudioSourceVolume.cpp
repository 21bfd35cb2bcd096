/*
 * Moves an audio source's volume from its value at construction to a target, locking the weak
 * reference on each use. A null source starts at 0 and fails Validate.
 */
#include "framework/tween/TweenCaseAudioSourceVolume.h"

namespace corvane {

TweenCaseAudioSourceVolume::TweenCaseAudioSourceVolume(const std::shared_ptr<TweenAudioSource>& source,
                                                       float resultValue)
    : TweenCaseFunction(source, source ? source->Volume() : 0.0f, resultValue) {}

bool TweenCaseAudioSourceVolume::Validate() {
    const auto source = tweenObject.lock();
    return source && source->SceneObjectExists();
}

void TweenCaseAudioSourceVolume::Invoke() {
    if (const auto source = tweenObject.lock()) {
        // Eased progress is not clamped, so an overshooting curve passes the target; halfway from
        // 0.2 to 1.0 gives 0.6.
        source->SetVolume(startValue + (resultValue - startValue) * EasedState());
    }
}

void TweenCaseAudioSourceVolume::DefaultComplete() {
    if (const auto source = tweenObject.lock()) {
        source->SetVolume(resultValue);
    }
}

}  // namespace corvane

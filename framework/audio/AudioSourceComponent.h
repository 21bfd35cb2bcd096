#pragma once

#include <memory>

#include "framework/tween/TweenAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace corvane {

// One of the audio manager's sources: an engine audio source that lives as a component on the
// manager's object, so that it goes away with that object and never outlives it.
class AudioSourceComponent : public engine::Component {
public:
    AudioSourceComponent();
    ~AudioSourceComponent() override;

    engine::AudioSource& Source() { return source_; }
    const engine::AudioSource& Source() const { return source_; }
    bool IsPlaying() const { return source_.IsPlaying(); }

    // What volume fades hold on to; it reads as gone once this component is destroyed.
    const std::shared_ptr<TweenAudioSource>& FadeTarget() const { return fadeTarget_; }

protected:
    void OnDestroyed() override;

private:
    engine::AudioSource source_;
    std::shared_ptr<TweenAudioSource> fadeTarget_;
};

}  // namespace corvane

/*
 * Starts playback through a source reference that may have become empty, so both versions of Play
 * look at Source() first.
 */
#include "framework/audio/AudioCase.h"

#include <utility>

#include "framework/audio/AudioSourceComponent.h"
#include "platform/base/Log.h"

namespace corvane {

AudioCase::AudioCase(engine::Ref<AudioSourceComponent> source, AudioType type)
    : source_(std::move(source)), type_(type) {}

void AudioCase::Play() {
    if (AudioSourceComponent* source = Source()) {
        source->Source().Play();
    }
}

AudioCaseCustom::AudioCaseCustom(engine::Ref<AudioSourceComponent> source, AudioType type, bool autoRelease)
    : AudioCase(std::move(source), type), autoRelease_(autoRelease) {}

void AudioCaseCustom::Play() {
    AudioSourceComponent* source = Source();
    // A source from GetCustomSource arrives without a clip; playing before one is set only logs,
    // as does a missing source.
    if (!source || !source->Source().Clip()) {
        engine::Log::Info("Audio clip is null");
        return;
    }
    AudioCase::Play();
}

}  // namespace corvane

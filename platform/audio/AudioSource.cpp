/*
 * Plays a clip as a voice on the current audio device, remembering the voice's number and the
 * device epoch it was started in. Calls to the device about that voice first check both through
 * HasLiveVoice, so a number from an earlier device is not used on a new one.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/base/Log.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    if (!clip_) {
        Log::Warning("[Audio] a source with no clip was asked to play");
        return;
    }
    AudioDevice& device = Audio::Device();
    voice_ = device.Start(*clip_, {volume_, pitch_, loop_});
    epoch_ = Audio::DeviceEpoch();
}

void AudioSource::Stop() {
    if (HasLiveVoice()) {
        Audio::Device().Stop(voice_);
    }
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    return HasLiveVoice() && Audio::Device().IsPlaying(voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip != clip_) {
        Stop();
        clip_ = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (HasLiveVoice()) {
        Audio::Device().SetVolume(voice_, volume_);
    }
}

void AudioSource::SetPitch(float pitch) {
    // Only stored, since a voice's pitch is fixed when it starts; Play passes it on.
    pitch_ = std::clamp(pitch, 0.1f, 4.0f);
}

// A voice belongs to the back-end that started it; after a restart of the audio it is gone.
bool AudioSource::HasLiveVoice() const {
    return voice_ != 0 && epoch_ == Audio::DeviceEpoch();
}

}  // namespace engine

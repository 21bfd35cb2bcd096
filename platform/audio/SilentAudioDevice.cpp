/*
 * Tracks voices as countdowns in a list: Start adds one with its playing time, Advance takes the
 * elapsed time off, and a voice that runs out or is stopped leaves the list. IsPlaying therefore
 * only looks for the id.
 */
#include "platform/audio/SilentAudioDevice.h"

#include <algorithm>

#include "platform/audio/ClipFormat.h"
#include "platform/base/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> SilentAudioDevice::LoadClip(std::string path, AssetReader& file) {
    auto format = ReadClipFormat(file);
    if (!format) {
        Log::Errorf("[Audio] '{}' is neither a WAV nor an Ogg file", path);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(path), format->DurationSeconds(), nullptr);
}

VoiceId SilentAudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    // A 3 second clip at pitch 2 counts down from 1.5 seconds; the floor keeps a zero or negative
    // pitch out of the division.
    const double length = clip.Duration() / std::max(settings.pitch, 0.01f);
    if (length <= 0.0) {
        return 0;
    }
    if (voices_.size() == voices_.capacity()) {
        voices_.reserve(std::max<std::size_t>(32, voices_.size() * 2));
    }
    voices_.push_back({++lastId_, length, settings.loop});
    return lastId_;
}

void SilentAudioDevice::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    return voice != 0 &&
           std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void SilentAudioDevice::Advance(double unscaledSeconds) {
    for (Voice& voice : voices_) {
        if (!voice.loop) {
            voice.remaining -= unscaledSeconds;
        }
    }
    // Looping voices keep their positive starting time, so this never removes them.
    std::erase_if(voices_, [](const Voice& v) { return v.remaining <= 0.0; });
}

}  // namespace engine

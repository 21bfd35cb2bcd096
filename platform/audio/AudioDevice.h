#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

class AssetReader;

// A playing instance of a clip on the back-end; 0 is none.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

// Where sound goes: the sound card through SDL_mixer, or nowhere (headless runs and tests). The
// rest of the audio code only talks to this.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::string_view Name() const = 0;
    // The clip in `file`, the file at the asset path `path`: only as much of it is read as the
    // back-end needs now (a clip of a known format is decoded when first played). Nothing when it
    // cannot be decoded.
    virtual std::shared_ptr<const AudioClip> LoadClip(std::string path, AssetReader& file) = 0;

    // Loop and pitch are fixed for the life of a voice; volume can change while it plays.
    virtual VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetListenerVolume(float volume) = 0;

    // Real time passing, once a frame.
    virtual void Advance(double unscaledSeconds) = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

// The sound card, through SDL_mixer: one mixer channel per playing voice, 32 to begin with and
// more when they are all busy. SDL_mixer cannot change a channel's pitch, so a pitched voice plays
// a resampled copy of the clip (made once per clip and pitch), which changes speed and length
// together as pitch does on a tape.
class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the default audio device; nothing (with the reason in `whyNot`) when there is none.
    static std::unique_ptr<MixerAudioDevice> Open(std::string* whyNot);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    std::string_view Name() const override { return "SDL_mixer"; }
    std::shared_ptr<const AudioClip> LoadClip(std::string path, AssetReader& file) override;

    VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetListenerVolume(float volume) override;
    void Advance(double) override {}

private:
    MixerAudioDevice(int frequency, unsigned short format, int channels);
    int ChannelOf(VoiceId voice) const;
    int FreeChannel();
    int PlayOnFreeChannel(const AudioClip& clip, const VoiceSettings& settings);

    int frequency_;
    unsigned short format_;
    int outputChannels_;
    std::vector<VoiceId> channelVoices_;  // the voice each mixer channel was last given
    VoiceId lastId_ = 0;
};

}  // namespace engine

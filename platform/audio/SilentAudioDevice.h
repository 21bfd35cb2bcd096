#pragma once

#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

// Plays nothing but keeps time: a voice counts as playing for its clip's length (shorter at a
// higher pitch), a looping one until stopped. Clip lengths come from the file headers, so no
// audio device or decoder is needed.
class SilentAudioDevice final : public AudioDevice {
public:
    std::string_view Name() const override { return "silent"; }
    std::shared_ptr<const AudioClip> LoadClip(std::string path, AssetReader& file) override;

    VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId, float) override {}
    void SetListenerVolume(float) override {}
    void Advance(double unscaledSeconds) override;

private:
    struct Voice {
        VoiceId id = 0;
        double remaining = 0.0;
        bool loop = false;
    };

    std::vector<Voice> voices_;
    VoiceId lastId_ = 0;
};

}  // namespace engine

#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace engine {

// Plays one clip at a time: music, a button click, a pour. Volume changes apply at once; loop
// and pitch apply from the next Play.
class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // From the start of the clip, cutting off what this source was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // A new clip stops the old one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // 0 to 1, before the listener volume.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // 1 is as recorded; 2 an octave up and twice as fast.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

private:
    bool HasLiveVoice() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    VoiceId voice_ = 0;
    std::uint64_t epoch_ = 0;
};

}  // namespace engine

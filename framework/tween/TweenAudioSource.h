#pragma once

namespace corvane {

// What a volume fade needs of an audio source. The audio manager's sources provide it (an
// adapter over the engine's audio source that holds a weak reference to its scene object).
class TweenAudioSource {
public:
    virtual ~TweenAudioSource() = default;

    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    // False once the source's scene object is destroyed: its fades are then dropped silently.
    virtual bool SceneObjectExists() const = 0;
};

}  // namespace corvane

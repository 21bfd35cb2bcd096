#pragma once

#include "framework/audio/AudioSourceComponent.h"
#include "framework/audio/AudioType.h"
#include "platform/core/Ref.h"

namespace corvane {

// A playing stream handed out by the "smart" play operations: which source plays it and as what.
class AudioCase {
public:
    AudioCase(engine::Ref<AudioSourceComponent> source, AudioType type);
    virtual ~AudioCase() = default;

    // Starts the source from the beginning of its clip.
    virtual void Play();

    AudioSourceComponent* Source() const { return source_.Get(); }
    AudioType Type() const { return type_; }

private:
    engine::Ref<AudioSourceComponent> source_;
    AudioType type_;
};

// A source lent out for a caller's own use (GetCustomSource); with autoRelease it goes back to
// the idle custom sources when the custom streams are released.
class AudioCaseCustom : public AudioCase {
public:
    AudioCaseCustom(engine::Ref<AudioSourceComponent> source, AudioType type, bool autoRelease);

    // Plays only when the caller has set a clip on the source.
    void Play() override;

    bool AutoRelease() const { return autoRelease_; }

private:
    bool autoRelease_;
};

}  // namespace corvane

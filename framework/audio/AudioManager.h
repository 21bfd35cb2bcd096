#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/audio/AudioCase.h"
#include "framework/audio/AudioSourceComponent.h"
#include "framework/audio/AudioType.h"
#include "framework/core/Singleton.h"
#include "platform/audio/AudioClip.h"

namespace corvane {

// Background music and one-shot sounds through a small pool of sources that all sit on this
// manager's object. The pool starts with four sources and grows when every one is busy; it never
// shrinks. Honours the settings "IsAudioEnabled", "IsMusicEnabled" and "Volume". Sources that
// finished on their own stay in the active lists until a stop or release takes them out, but
// are reused as soon as they are silent. Main thread only.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr std::string_view kTypeName = "AudioManager";
    using AudioType = corvane::AudioType;
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr std::string_view MusicEnabledKey = "IsMusicEnabled";
    static constexpr std::string_view AudioEnabledKey = "IsAudioEnabled";
    static constexpr std::string_view VolumeKey = "Volume";
    static constexpr int InitialSourceCount = 4;

    // Creates the first four pooled sources (once).
    static void Init();

    static bool IsMusicEnabled();
    // On restarts the remembered track at full factor; off releases the music.
    static void SetIsMusicEnabled(bool enabled);
    static bool IsAudioEnabled();
    // Stored only: the next play operation honours it.
    static void SetIsAudioEnabled(bool enabled);
    static float Volume();
    // Sets every active source to the new volume (the per-call factors are not reapplied).
    static void SetVolume(float volume);

    static void PlayMusic(Clip clip, float volumePercentage = 1.0f);
    // nullptr when sound is off.
    static AudioSourceComponent* PlaySound(Clip clip, float volumePercentage = 1.0f, float pitch = 1.0f);
    // As PlayMusic, but gated by the music switch and handing back the stream.
    static std::shared_ptr<AudioCase> PlaySmartMusic(Clip clip, float volumePercentage = 1.0f,
                                                     float pitch = 1.0f);
    static std::shared_ptr<AudioCase> PlaySmartSound(Clip clip, float volumePercentage = 1.0f,
                                                     float pitch = 1.0f);

    static std::shared_ptr<AudioCaseCustom> GetCustomSource(bool autoRelease, AudioType audioType);
    static void ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime = 0.0f);

    // A fade of 0 stops at once; otherwise the volume falls to 0 over fadeTime seconds of game
    // time and the source stops at the end. A source that is not in the active list is left alone.
    static void StopSound(AudioSourceComponent* source, float fadeTime = 0.0f);
    static void StopMusic(AudioSourceComponent* source, float fadeTime = 0.0f);
    static void StopStream(const std::shared_ptr<AudioCase>& audioCase, float fadeTime = 0.0f);

    static void ReleaseMusic();
    static void ReleaseSounds();
    static void ReleaseCustomStreams();
    static void ReleaseStreams();

    static void SetVolumeForAudioSources();
    // The first silent pooled source, or a new one appended to the pool.
    static AudioSourceComponent* GetAudioSource();
    static AudioSourceComponent* CreateAudioSourceObject();
    static void SetSourceDefaultSettings(AudioSourceComponent& source, AudioType type);
    static void AddMusic(AudioSourceComponent& source);
    static void AddSound(AudioSourceComponent& source);

    // Read-only views for the dump and tests.
    static std::vector<AudioSourceComponent*> AudioSources();
    static std::vector<AudioSourceComponent*> ActiveSounds();
    static std::vector<AudioSourceComponent*> ActiveMusic();
    static Clip CurMusicClip();
    static float MusicVolumePercentage();

private:
    using SourceList = std::vector<AudioSourceComponent*>;

    static AudioSourceComponent* StartOnPooledSource(const Clip& clip, AudioType type, float volumePercentage,
                                                     float pitch);
    static void StopActive(SourceList AudioManager::*list, AudioSourceComponent* source, float fadeTime);
    static void Release(SourceList& list);
    static void Silence(AudioSourceComponent& source);

    // The sources are components of this object, so plain pointers stay valid as long as it does.
    SourceList audioSources_;
    SourceList activeSounds_;
    SourceList activeMusic_;
    SourceList customSources_;
    std::vector<std::shared_ptr<AudioCaseCustom>> activeCustomSourcesCases_;
    Clip curMusicClip_;
    float musicVolumePercentage_ = 1.0f;
};

}  // namespace corvane

/*
 * Plays music and sounds on a growing pool of source components and lends separate sources to
 * callers. A play call takes a pooled source that is not playing, or adds one, resets it, sets
 * clip, volume and pitch, starts it and enters it in the list of active music or sounds. Stop and
 * release calls work from these lists. Lent sources are tracked by their cases and return to an
 * idle list of their own, not to the pool. The lists are reached through Instance(), and methods
 * that need them give up quietly when it is null.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "framework/record/GameSettingsPrefs.h"
#include "framework/tween/TweenExtensions.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace corvane {
namespace {

bool Contains(const std::vector<AudioSourceComponent*>& list, const AudioSourceComponent* source) {
    return std::find(list.begin(), list.end(), source) != list.end();
}

// A source that has played to its end stays listed until it is stopped or released, so the pool
// can hand it out again while it is still in the list. The check keeps it from being entered
// twice.
void AddOnce(std::vector<AudioSourceComponent*>& list, AudioSourceComponent& source) {
    if (!Contains(list, &source)) {
        list.push_back(&source);
    }
}

// Changes nothing when the source is not listed, which happens when a release empties the list
// during a fade.
void Erase(std::vector<AudioSourceComponent*>& list, const AudioSourceComponent* source) {
    list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

}  // namespace

void AudioManager::Init() {
    AudioManager* manager = Instance();
    // A pool that already has sources, from an earlier call or because GetAudioSource() had to add
    // one, is left as it is.
    if (!manager || !manager->audioSources_.empty()) {
        return;
    }
    for (int i = 0; i < InitialSourceCount; ++i) {
        manager->audioSources_.push_back(CreateAudioSourceObject());
    }
}

bool AudioManager::IsMusicEnabled() {
    return GameSettingsPrefs::GetBool(MusicEnabledKey, true);
}

// ReleaseMusic() does not touch the remembered clip, so switching music on again can start the one
// last given to PlayMusic(). If there was none, PlayMusic() only logs a warning.
void AudioManager::SetIsMusicEnabled(bool enabled) {
    GameSettingsPrefs::SetBool(MusicEnabledKey, enabled);
    if (enabled) {
        PlayMusic(CurMusicClip(), 1.0f);
    } else {
        ReleaseMusic();
    }
}

bool AudioManager::IsAudioEnabled() {
    return GameSettingsPrefs::GetBool(AudioEnabledKey, true);
}

// Only stores the setting. Play calls read it when they start something; sounds already playing go
// on.
void AudioManager::SetIsAudioEnabled(bool enabled) {
    GameSettingsPrefs::SetBool(AudioEnabledKey, enabled);
}

float AudioManager::Volume() {
    return GameSettingsPrefs::GetFloat(VolumeKey, 1.0f);
}

void AudioManager::SetVolume(float volume) {
    // Stored first, because SetVolumeForAudioSources() reads the value back through Volume().
    GameSettingsPrefs::SetFloat(VolumeKey, volume);
    SetVolumeForAudioSources();
}

void AudioManager::PlayMusic(Clip clip, float volumePercentage) {
    if (!clip) {
        engine::Log::Warning("Music is null.");
        return;
    }
    AudioManager* manager = Instance();
    if (!manager) {
        return;
    }
    // Remembered before the setting is checked, so the clip is known to CurMusicClip() even when
    // nothing is started now.
    manager->curMusicClip_ = clip;
    manager->musicVolumePercentage_ = volumePercentage;
    if (!IsAudioEnabled()) {
        return;
    }
    if (AudioSourceComponent* source = StartOnPooledSource(clip, AudioType::Music, volumePercentage, 1.0f)) {
        AddMusic(*source);
    }
}

AudioSourceComponent* AudioManager::PlaySound(Clip clip, float volumePercentage, float pitch) {
    if (!IsAudioEnabled()) {
        return nullptr;
    }
    if (!clip) {
        engine::Log::Warning("[AudioManager]: Audio clip is null");
    }
    AudioSourceComponent* source = StartOnPooledSource(clip, AudioType::Sound, volumePercentage, pitch);
    if (source) {
        AddSound(*source);
    }
    return source;
}

std::shared_ptr<AudioCase> AudioManager::PlaySmartMusic(Clip clip, float volumePercentage, float pitch) {
    if (!IsMusicEnabled()) {
        return nullptr;
    }
    if (!clip) {
        engine::Log::Error("[AudioManager]: Audio clip is null");
    }
    AudioSourceComponent* source = StartOnPooledSource(clip, AudioType::Music, volumePercentage, pitch);
    if (!source) {
        return nullptr;
    }
    AddMusic(*source);
    return std::make_shared<AudioCase>(engine::Ref<AudioSourceComponent>(source), AudioType::Music);
}

std::shared_ptr<AudioCase> AudioManager::PlaySmartSound(Clip clip, float volumePercentage, float pitch) {
    if (!IsAudioEnabled()) {
        return nullptr;
    }
    if (!clip) {
        engine::Log::Warning("[AudioManager]: Audio clip is null");
    }
    AudioSourceComponent* source = StartOnPooledSource(clip, AudioType::Sound, volumePercentage, pitch);
    if (!source) {
        return nullptr;
    }
    AddSound(*source);
    return std::make_shared<AudioCase>(engine::Ref<AudioSourceComponent>(source), AudioType::Sound);
}

AudioSourceComponent* AudioManager::StartOnPooledSource(const Clip& clip, AudioType type,
                                                        float volumePercentage, float pitch) {
    AudioSourceComponent* source = GetAudioSource();
    if (!source) {
        return nullptr;
    }
    // Must come first: it clears the clip and resets volume and pitch, so it would undo the lines
    // below.
    SetSourceDefaultSettings(*source, type);
    engine::AudioSource& playback = source->Source();
    playback.SetClip(clip);
    playback.SetVolume(Volume() * volumePercentage);
    playback.SetPitch(pitch);
    playback.Play();
    return source;
}

// Lends a source that is not in audioSources_, so a play call cannot take it while the borrower
// has it silent. The longest idle one is used first, and a new one is created only when none is
// idle.
std::shared_ptr<AudioCaseCustom> AudioManager::GetCustomSource(bool autoRelease, AudioType audioType) {
    AudioManager* manager = Instance();
    if (!manager) {
        return nullptr;
    }
    AudioSourceComponent* source = nullptr;
    if (manager->customSources_.empty()) {
        source = CreateAudioSourceObject();
    } else {
        source = manager->customSources_.front();
        manager->customSources_.erase(manager->customSources_.begin());
    }
    // Also brings back the volume of a source that was faded to 0 before its return.
    SetSourceDefaultSettings(*source, audioType);
    auto audioCase =
        std::make_shared<AudioCaseCustom>(engine::Ref<AudioSourceComponent>(source), audioType, autoRelease);
    manager->activeCustomSourcesCases_.push_back(audioCase);
    return audioCase;
}

void AudioManager::ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime) {
    AudioManager* manager = Instance();
    if (!manager || !audioCase || !audioCase->Source()) {
        return;
    }
    auto& cases = manager->activeCustomSourcesCases_;
    AudioSourceComponent* source = audioCase->Source();
    // Matched by source. A case whose source is no longer lent out is not found, so a second
    // release does nothing.
    const auto found = std::find_if(cases.begin(), cases.end(),
                                    [source](const auto& active) { return active->Source() == source; });
    if (found == cases.end()) {
        return;
    }
    // Runs at once or at the end of the fade. By then the list may have changed, so it asks for
    // the manager again and searches anew instead of using the iterator found above.
    auto returnToIdle = [source] {
        AudioManager* owner = Instance();
        if (!owner) {
            return;
        }
        std::erase_if(owner->activeCustomSourcesCases_,
                      [source](const auto& active) { return active->Source() == source; });
        Silence(*source);
        // ReleaseCustomStreams() may already have returned this source during the fade; a second
        // entry would lend it to two callers.
        AddOnce(owner->customSources_, *source);
    };
    if (fadeTime == 0.0f) {
        returnToIdle();
        return;
    }
    TweenExtensions::MDOVolume(source->FadeTarget(), 0.0f, fadeTime)->OnComplete(returnToIdle);
}

void AudioManager::StopSound(AudioSourceComponent* source, float fadeTime) {
    StopActive(&AudioManager::activeSounds_, source, fadeTime);
}

void AudioManager::StopMusic(AudioSourceComponent* source, float fadeTime) {
    StopActive(&AudioManager::activeMusic_, source, fadeTime);
}

// The list is passed as a pointer to member, so the fade's callback can find it again in whichever
// manager exists when it runs. A source that is not in that list is left alone.
void AudioManager::StopActive(SourceList AudioManager::*list, AudioSourceComponent* source, float fadeTime) {
    AudioManager* manager = Instance();
    if (!manager || !source || !Contains(manager->*list, source)) {
        return;
    }
    // Without a fade the source leaves the list immediately; with one it stays listed, and so
    // still counts as active, until the fade completes.
    if (fadeTime == 0.0f) {
        Silence(*source);
        Erase(manager->*list, source);
        return;
    }
    // The fade may outlive the manager at the end of a run; the source's own life ends the fade.
    TweenExtensions::MDOVolume(source->FadeTarget(), 0.0f, fadeTime)->OnComplete([list, source] {
        if (AudioManager* owner = Instance()) {
            Erase(owner->*list, source);
            source->Source().Stop();
        }
    });
}

void AudioManager::StopStream(const std::shared_ptr<AudioCase>& audioCase, float fadeTime) {
    if (!audioCase) {
        return;
    }
    // Tested before the type, since a lent source also has type Music or Sound but is in neither
    // active list, where StopMusic() and StopSound() look.
    if (auto custom = std::dynamic_pointer_cast<AudioCaseCustom>(audioCase)) {
        ReleaseCustomSource(custom, fadeTime);
    } else if (audioCase->Type() == AudioType::Music) {
        StopMusic(audioCase->Source(), fadeTime);
    } else {
        StopSound(audioCase->Source(), fadeTime);
    }
}

void AudioManager::ReleaseMusic() {
    if (AudioManager* manager = Instance()) {
        Release(manager->activeMusic_);
    }
}

void AudioManager::ReleaseSounds() {
    if (AudioManager* manager = Instance()) {
        Release(manager->activeSounds_);
    }
}

void AudioManager::ReleaseCustomStreams() {
    AudioManager* manager = Instance();
    if (!manager) {
        return;
    }
    auto& cases = manager->activeCustomSourcesCases_;
    // Walks from the back and erases on the way. std::next(it).base() is the forward iterator to
    // the current element. With cases a, b, c and it at c, erasing c returns the end, and the
    // reverse iterator made from that points to b, so no step is needed after an erase.
    for (auto it = cases.rbegin(); it != cases.rend();) {
        const auto& audioCase = *it;
        if (!audioCase->AutoRelease()) {
            ++it;
            continue;
        }
        // A case whose source is gone is just dropped, with nothing to return to the idle list.
        if (AudioSourceComponent* source = audioCase->Source()) {
            Silence(*source);
            AddOnce(manager->customSources_, *source);
        }
        it = std::make_reverse_iterator(cases.erase(std::next(it).base()));
    }
}

void AudioManager::ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
    ReleaseCustomStreams();
}

// Only the active entries go. The sources stay in audioSources_, ready for the next play call.
void AudioManager::Release(SourceList& list) {
    while (!list.empty()) {
        Silence(*list.back());
        list.pop_back();
    }
}

// Clearing the clip lets go of the source's share in it and makes AudioCaseCustom::Play() refuse
// until a new one is set.
void AudioManager::Silence(AudioSourceComponent& source) {
    source.Source().Stop();
    source.Source().SetClip(nullptr);
}

void AudioManager::SetVolumeForAudioSources() {
    AudioManager* manager = Instance();
    if (!manager) {
        return;
    }
    const float volume = Volume();
    for (AudioSourceComponent* source : manager->activeSounds_) {
        source->Source().SetVolume(volume);
    }
    for (AudioSourceComponent* source : manager->activeMusic_) {
        source->Source().SetVolume(volume);
    }
    for (const auto& audioCase : manager->activeCustomSourcesCases_) {
        if (AudioSourceComponent* source = audioCase->Source()) {
            source->Source().SetVolume(volume);
        }
    }
}

AudioSourceComponent* AudioManager::GetAudioSource() {
    AudioManager* manager = Instance();
    if (!manager) {
        return nullptr;
    }
    // The first source not playing wins, so the pool grows only when all are busy: with every
    // initial source playing, the next request adds one more, which then stays.
    for (AudioSourceComponent* source : manager->audioSources_) {
        if (!source->IsPlaying()) {
            return source;
        }
    }
    AudioSourceComponent* added = CreateAudioSourceObject();
    manager->audioSources_.push_back(added);
    return added;
}

// Leaves the new source out of every list; the caller decides whether it joins the pool or is lent
// out.
AudioSourceComponent* AudioManager::CreateAudioSourceObject() {
    AudioManager* manager = Instance();
    if (!manager) {
        return nullptr;
    }
    auto& source = manager->AddComponent<AudioSourceComponent>();
    SetSourceDefaultSettings(source, AudioType::Sound);
    return &source;
}

// Music loops and sounds play once. The clip is cleared, so whoever takes the source must set one
// before playing.
void AudioManager::SetSourceDefaultSettings(AudioSourceComponent& source, AudioType type) {
    engine::AudioSource& playback = source.Source();
    playback.SetLoop(type == AudioType::Music);
    playback.SetClip(nullptr);
    playback.SetVolume(Volume());
    playback.SetPitch(1.0f);
}

void AudioManager::AddMusic(AudioSourceComponent& source) {
    if (AudioManager* manager = Instance()) {
        AddOnce(manager->activeMusic_, source);
    }
}

void AudioManager::AddSound(AudioSourceComponent& source) {
    if (AudioManager* manager = Instance()) {
        AddOnce(manager->activeSounds_, source);
    }
}

// Returns a copy of the list, as do the next two: changing it does not affect the manager, though
// the pointers lead to the same components.
std::vector<AudioSourceComponent*> AudioManager::AudioSources() {
    AudioManager* manager = Instance();
    return manager ? manager->audioSources_ : SourceList{};
}

std::vector<AudioSourceComponent*> AudioManager::ActiveSounds() {
    AudioManager* manager = Instance();
    return manager ? manager->activeSounds_ : SourceList{};
}

std::vector<AudioSourceComponent*> AudioManager::ActiveMusic() {
    AudioManager* manager = Instance();
    return manager ? manager->activeMusic_ : SourceList{};
}

AudioManager::Clip AudioManager::CurMusicClip() {
    AudioManager* manager = Instance();
    return manager ? manager->curMusicClip_ : nullptr;
}

float AudioManager::MusicVolumePercentage() {
    AudioManager* manager = Instance();
    return manager ? manager->musicVolumePercentage_ : 1.0f;
}

}  // namespace corvane

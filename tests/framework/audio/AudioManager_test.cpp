/*
 * Exercises the audio manager through its static calls on a silent back-end, so no sound card is
 * needed. Each test writes short WAV files into the asset root, loads them as clips, starts or
 * stops them and reads back the source pool, the active lists, volumes and stored settings. Where
 * time matters, Play steps the engine and the back-end together, which lets clips end and fades
 * run. The manager, tweens, clips and back-end are shared static state, so the fixture sets them
 * up and takes them down around each test. The last test loads the shipped configuration instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/record/GameSettingsPrefs.h"
#include "framework/tween/TweenManager.h"
#include "framework/tween/TweenManagerComponent.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/base/ConfigAssets.h"
#include "tests/framework/core/FrameworkFixture.h"
#include "tests/platform/audio/SoundFiles.h"

namespace {

using corvane::AudioManager;
using corvane::AudioSourceComponent;
using Clip = AudioManager::Clip;

// Clips of half a second on the silent back-end, which keeps time without a sound card.
class AudioManagerTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Audio::Start(engine::AudioBackend::Silent);
        // Several tests reuse the names music_0 and click, so clips loaded by an earlier test are
        // dropped before new files appear under those names.
        engine::AudioClips::Clear();
        corvane::TweenManager::Init(30, 5, 0, false);
        // The faded stop needs tweens that move on with the frames Play runs, so the component is
        // made before the manager is used.
        corvane::TweenManagerComponent::Instance();
        AudioManager::Init();
    }
    void TearDown() override {
        // Tweens go first, while the sources they may still be changing exist. The back-end goes
        // last, after the objects and clips that use it.
        corvane::TweenManager::RemoveAll();
        FrameworkTest::TearDown();
        engine::AudioClips::Clear();
        engine::Audio::Shutdown();
    }

    Clip MakeClip(const std::string& name) const {
        const auto path = AssetRoot() / "Audio" / (name + ".wav");
        std::filesystem::create_directories(path.parent_path());
        // 11025 frames make the half second promised above at 22050 frames per second. The pool
        // test counts on that length when it waits 0.6 seconds.
        const auto bytes = sound_files::Wav({.frames = 11025});
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load reads the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return engine::AudioClips::Load("Audio/" + name);
    }

    // Frames of the engine with the audio back-end advanced as the app does it.
    static void Play(double seconds) {
        // Runs whole frames until the time is reached, so the last one may overshoot slightly. An
        // engine frame alone would not advance the clips, hence the second call with the same
        // step.
        for (double t = 0; t < seconds; t += corvanetest::kFrame) {
            engine::Runtime::RunFrame(corvanetest::kFrame);
            engine::Audio::Update(static_cast<float>(corvanetest::kFrame),
                                  static_cast<float>(corvanetest::kFrame));
        }
    }
};

TEST_F(AudioManagerTest, InitSitsFourSourcesOnTheManagersObject) {
    ASSERT_EQ(AudioManager::AudioSources().size(), 4u);
    // A second Init must leave the pool as it is, still four sources and not eight.
    AudioManager::Init();
    EXPECT_EQ(AudioManager::AudioSources().size(), 4u);
    for (AudioSourceComponent* source : AudioManager::AudioSources()) {
        EXPECT_EQ(&source->Object(), &AudioManager::Instance()->Object());
    }
}

TEST_F(AudioManagerTest, SoundOffPlaysNothingButMusicIsRememberedForWhenItComesBack) {
    const Clip track = MakeClip("music_0");
    const Clip click = MakeClip("click");
    AudioManager::SetIsAudioEnabled(false);

    // The two calls differ when sound is off: a sound is dropped and gives null, while music keeps
    // its clip as the current one without taking a source.
    EXPECT_EQ(AudioManager::PlaySound(click), nullptr);
    AudioManager::PlayMusic(track, 0.5f);
    EXPECT_TRUE(AudioManager::ActiveSounds().empty());
    EXPECT_TRUE(AudioManager::ActiveMusic().empty());
    EXPECT_EQ(AudioManager::CurMusicClip(), track);

    // The info page's order: sound first, then music.
    AudioManager::SetIsAudioEnabled(true);
    AudioManager::SetIsMusicEnabled(true);
    ASSERT_EQ(AudioManager::ActiveMusic().size(), 1u);
    // This reference is used after the music is switched off. The source leaves the active list
    // then but stays in the pool, so its state can still be read.
    const engine::AudioSource& playing = AudioManager::ActiveMusic().front()->Source();
    EXPECT_EQ(playing.Clip(), track);
    EXPECT_TRUE(playing.Loop());
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_FLOAT_EQ(playing.Volume(), 1.0f);  // restarted at full factor

    AudioManager::SetIsMusicEnabled(false);
    EXPECT_TRUE(AudioManager::ActiveMusic().empty());
    EXPECT_FALSE(playing.IsPlaying());
}

TEST_F(AudioManagerTest, BusySourcesGrowThePoolAndSilentOnesAreReused) {
    const Clip click = MakeClip("click");
    // The first four clicks occupy the four initial sources. The fifth finds none free and adds
    // one, which makes the pool five.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(AudioManager::PlaySound(click), nullptr);
    }
    EXPECT_EQ(AudioManager::AudioSources().size(), 5u);

    Play(0.6);  // every click has finished on its own
    // With every source silent again, the search takes the first in the pool and adds nothing.
    AudioSourceComponent* first = AudioManager::AudioSources().front();
    EXPECT_EQ(AudioManager::PlaySound(click), first);
    EXPECT_EQ(AudioManager::AudioSources().size(), 5u);
    // A finished source stays listed as active until something releases it.
    EXPECT_EQ(AudioManager::ActiveSounds().size(), 5u);
    // Six clicks were played but five entries are listed: the reused source was still in the list
    // and is not entered twice. Releasing empties the list and also takes the clip off the source.
    AudioManager::ReleaseSounds();
    EXPECT_TRUE(AudioManager::ActiveSounds().empty());
    EXPECT_EQ(first->Source().Clip(), nullptr);
}

TEST_F(AudioManagerTest, VolumeMultipliesTheCallersFactorUntilItChanges) {
    const Clip track = MakeClip("music_1");
    corvane::GameSettingsPrefs::SetFloat("Volume", 0.8f);
    AudioManager::PlayMusic(track, 0.5f);
    ASSERT_EQ(AudioManager::ActiveMusic().size(), 1u);
    AudioSourceComponent* music = AudioManager::ActiveMusic().front();
    // Stored volume 0.8 times the caller's factor 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(music->Source().Volume(), 0.4f);

    AudioManager::SetVolume(1.0f);
    // The new volume replaces the product, so the result is 1.0 and not 0.5: the caller's factor
    // is gone after a change.
    EXPECT_FLOAT_EQ(music->Source().Volume(), 1.0f);
    // The fallback is 0.0, so a setting that was never written would fail here.
    EXPECT_FLOAT_EQ(corvane::GameSettingsPrefs::GetFloat("Volume", 0.0f), 1.0f);
}

TEST_F(AudioManagerTest, MissingClipsAreLoggedAndDoNotStopTheCaller) {
    std::vector<std::string> warnings;
    // The callback writes into warnings by reference. Being declared later, the subscription ends
    // before that vector is destroyed.
    engine::ScopedLogSubscription watch([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(message);
        }
    });
    AudioManager::PlayMusic(nullptr);
    // A null clip still yields a source, unlike switched-off sound, which yields null. Callers can
    // therefore not read a non-null result as something audible.
    EXPECT_NE(AudioManager::PlaySound(nullptr), nullptr);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Music is null."), warnings.end());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "[AudioManager]: Audio clip is null"),
              warnings.end());
    EXPECT_EQ(AudioManager::CurMusicClip(), nullptr);
}

TEST_F(AudioManagerTest, StoppingASourceThatIsNotActiveDoesNothing) {
    const Clip click = MakeClip("click");
    AudioSourceComponent* sound = AudioManager::PlaySound(click);
    // StopMusic looks for the source among the active music. This one is listed as a sound, so it
    // plays on.
    AudioManager::StopMusic(sound, 0.0f);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(AudioManager::ActiveSounds().size(), 1u);

    // A fade of zero stops at once: no frame runs before the checks.
    AudioManager::StopSound(sound, 0.0f);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_TRUE(AudioManager::ActiveSounds().empty());
}

TEST_F(AudioManagerTest, AFadedStopLowersTheVolumeOverGameTimeThenStops) {
    const Clip track = MakeClip("music_0");
    AudioManager::PlayMusic(track);
    AudioSourceComponent* music = AudioManager::ActiveMusic().front();

    AudioManager::StopMusic(music, 0.5f);
    // Halfway through a 0.5 second fade the volume should be near the middle. The wide bounds
    // leave room for easing and frame steps, and the source counts as active until the fade ends.
    Play(0.25);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GT(music->Source().Volume(), 0.2f);
    EXPECT_LT(music->Source().Volume(), 0.8f);
    EXPECT_EQ(AudioManager::ActiveMusic().size(), 1u);

    // 0.25 and 0.35 make 0.6 seconds, past the end of the fade. Music loops, so the half-second
    // clip running out would not explain the silence.
    Play(0.35);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(AudioManager::ActiveMusic().empty());
}

TEST_F(AudioManagerTest, SmartStreamsStopByTheirKindAndMusicFollowsTheMusicSwitch) {
    const Clip track = MakeClip("music_0");
    const Clip click = MakeClip("click");
    AudioManager::SetIsMusicEnabled(false);
    // With music off a smart stream is refused with null, whereas PlayMusic would remember the
    // clip.
    EXPECT_EQ(AudioManager::PlaySmartMusic(track), nullptr);
    AudioManager::SetIsMusicEnabled(true);

    auto music = AudioManager::PlaySmartMusic(track);
    auto sound = AudioManager::PlaySmartSound(click, 1.0f, 1.5f);
    ASSERT_TRUE(music && sound);
    EXPECT_EQ(music->Type(), corvane::AudioType::Music);
    EXPECT_FLOAT_EQ(sound->Source()->Source().Pitch(), 1.5f);

    // One call serves both kinds: the stream's type decides which active list it leaves, so the
    // sound is untouched here.
    AudioManager::StopStream(music);
    EXPECT_TRUE(AudioManager::ActiveMusic().empty());
    EXPECT_EQ(AudioManager::ActiveSounds().size(), 1u);
    AudioManager::StopStream(sound);
    EXPECT_TRUE(AudioManager::ActiveSounds().empty());
}

TEST_F(AudioManagerTest, CustomSourcesAreLentOutAndComeBackToTheIdleList) {
    const Clip click = MakeClip("click");
    auto kept = AudioManager::GetCustomSource(false, corvane::AudioType::Sound);
    auto released = AudioManager::GetCustomSource(true, corvane::AudioType::Music);
    ASSERT_TRUE(kept && released);
    EXPECT_NE(kept->Source(), released->Source());
    EXPECT_TRUE(released->Source()->Source().Loop());

    kept->Play();  // no clip yet: nothing starts
    EXPECT_FALSE(kept->Source()->IsPlaying());
    kept->Source()->Source().SetClip(click);
    kept->Play();
    EXPECT_TRUE(kept->Source()->IsPlaying());

    // Only the auto-release case goes back; the next loan reuses its source.
    AudioManager::ReleaseCustomStreams();
    EXPECT_TRUE(kept->Source()->IsPlaying());
    auto again = AudioManager::GetCustomSource(false, corvane::AudioType::Sound);
    // The released loan's source was idle again, so a new loan takes it and no new source is
    // needed, even for another type.
    EXPECT_EQ(again->Source(), released->Source());

    AudioManager::StopStream(kept);
    EXPECT_FALSE(kept->Source()->IsPlaying());
    // Stopping a kept stream ends its loan as well. The other source is held by again, so the next
    // loan gets this one.
    EXPECT_EQ(AudioManager::GetCustomSource(false, corvane::AudioType::Sound)->Source(), kept->Source());
}

TEST_F(AudioManagerTest, TheShippedConfigurationNamesEveryClipButTheUnusedBottle) {
    // Resources are looked up in the build folder as well as in the source tree.
    engine::AssetRoots::Set({std::filesystem::path(WATERSORT_BINARY_DIR) / "assets/Resources",
                             std::filesystem::path(WATERSORT_SOURCE_DIR) / "assets/Resources"});
    const auto config = engine::ConfigAssets::Load<corvane::AudioConfig>("AudioConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->MusicAudioClips.size(), 2u);
    ASSERT_EQ(config->Pour.size(), 4u);
    for (const auto& clip : config->Pour) {
        EXPECT_TRUE(clip);
    }
    for (const auto& clip :
         {config->FillUp, config->Victory, config->Click, config->Open, config->Close, config->Random,
          config->RandomResult, config->Equip, config->PopUp, config->Withdrawal, config->PourNegeative}) {
        EXPECT_TRUE(clip);
    }
    // Field and clip names differ for these two, so a check for non-null alone would miss a
    // swapped clip.
    EXPECT_EQ(config->PourNegeative->Name(), "refusal");
    EXPECT_EQ(config->Withdrawal->Name(), "withdraw");
    EXPECT_FALSE(config->Bottle);

    // --seed fixes the engine's random source, so the start-up track is reproducible.
    const Clip pick = config->GetRandomMusic();
    EXPECT_TRUE(pick == config->MusicAudioClips[0] || pick == config->MusicAudioClips[1]);
    // An empty music list gives null instead of indexing into nothing.
    EXPECT_EQ(corvane::AudioConfig{}.GetRandomMusic(), nullptr);
}

}  // namespace

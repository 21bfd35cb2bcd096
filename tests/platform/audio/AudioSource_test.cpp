#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "tests/support/MemoryAssets.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>

#include "SoundFiles.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/base/AssetRoots.h"

namespace {

using engine::Audio;
using engine::AudioClips;
using engine::AudioSource;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testsupport::UniqueTempFolder("audio_test");
        sound_files::Save(root_ / "Sounds" / "Half.wav", sound_files::Wav({22050, 1, 16, 11025}));
        sound_files::Save(root_ / "Music" / "Theme.ogg", sound_files::Vorbis(44100, 2, 44100 * 3));
        saved_ = engine::AssetRoots::Get();
        engine::AssetRoots::Set({root_});
        Audio::Start(engine::AudioBackend::Silent);
    }
    void TearDown() override {
        Audio::Shutdown();
        engine::AssetRoots::Set(saved_);
        std::filesystem::remove_all(root_);
    }
    static void Tick(float seconds) { Audio::Update(seconds, seconds); }

    std::filesystem::path root_;
    std::vector<std::filesystem::path> saved_;
};

TEST_F(AudioTest, SilentSourcePlaysForTheClipsLengthThenStops) {
    ASSERT_TRUE(Audio::IsSilent());
    AudioSource click;
    click.SetClip(AudioClips::Load("Sounds/Half"));
    ASSERT_TRUE(click.Clip());
    EXPECT_NEAR(click.Clip()->Duration(), 0.5, 1e-9);
    click.Play();
    EXPECT_TRUE(click.IsPlaying());
    Tick(0.4f);
    EXPECT_TRUE(click.IsPlaying());
    Tick(0.11f);
    EXPECT_FALSE(click.IsPlaying());

    click.SetPitch(2.0f);  // twice as fast: over in half the time
    click.Play();
    Tick(0.2f);
    EXPECT_TRUE(click.IsPlaying());
    Tick(0.06f);
    EXPECT_FALSE(click.IsPlaying());
}

TEST_F(AudioTest, LoopingSourcePlaysUntilStopped) {
    AudioSource music;
    music.SetClip(AudioClips::Load("Music/Theme"));
    ASSERT_TRUE(music.Clip());
    EXPECT_NEAR(music.Clip()->Duration(), 3.0, 1e-9);
    music.SetLoop(true);
    music.Play();
    for (int i = 0; i < 60; ++i) {
        Tick(0.5f);
    }
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, StopAndAnotherClipEndTheSound) {
    AudioSource source;
    source.SetClip(AudioClips::Load("Music/Theme"));
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.SetClip(AudioClips::Load("Sounds/Half"));
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(nullptr);
    source.Play();  // no clip: a warning, no sound
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ClipsAreCachedByPathAndMissingOnesReadAsNothing) {
    auto first = AudioClips::Load("Sounds/Half");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, AudioClips::Load("Sounds/Half"));
    EXPECT_EQ(first->Name(), "Half");
    EXPECT_FALSE(AudioClips::Load("Sounds/Missing"));
    sound_files::Save(root_ / "Sounds" / "Broken.wav", {'n', 'o', 'p', 'e'});
    EXPECT_FALSE(AudioClips::Load("Sounds/Broken"));
}

// A packaged clip is no file: its length comes from the bytes the asset source hands over.
TEST_F(AudioTest, ClipsAreReadThroughTheAssetSource) {
    testsupport::InstalledMemoryAssets assets;
    assets->Put("Sounds/Packaged.wav", sound_files::Wav({22050, 1, 16, 11025}));
    auto packaged = AudioClips::Load("Sounds/Packaged");
    ASSERT_TRUE(packaged);
    EXPECT_NEAR(packaged->Duration(), 0.5, 1e-9);
    EXPECT_EQ(packaged->Path(), "Sounds/Packaged.wav");
    EXPECT_FALSE(AudioClips::Load("Sounds/Half")) << "only the installed source is read";
}

TEST_F(AudioTest, RestartingTheAudioEndsEveryVoice) {
    AudioSource source;
    source.SetClip(AudioClips::Load("Music/Theme"));
    source.SetLoop(true);
    source.Play();
    Audio::Start(engine::AudioBackend::Silent);
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(AudioClips::Load("Music/Theme"));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

// SDL's dummy driver is a real audio device that makes no sound, so the SDL_mixer back-end can be
// exercised on machines without a sound card.
TEST_F(AudioTest, MixerBackEndPlaysAndStopsOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Start(engine::AudioBackend::Device);
    if (Audio::IsSilent()) {
        GTEST_SKIP() << "SDL could not open its dummy audio driver";
    }
    auto clip = AudioClips::Load("Sounds/Half");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Duration(), 0.5, 0.01);
    AudioSource pour;
    pour.SetClip(clip);
    pour.SetVolume(0.5f);
    pour.SetPitch(1.5f);
    pour.SetLoop(true);
    pour.Play();
    EXPECT_TRUE(pour.IsPlaying());
    Audio::SetListenerVolume(0.25f);
    EXPECT_FLOAT_EQ(Audio::ListenerVolume(), 0.25f);
    pour.Stop();
    EXPECT_FALSE(pour.IsPlaying());
    Audio::SetListenerVolume(1.0f);
}

// The sound card's clips are decoded on first play: the length comes from the header before that,
// and a clip whose samples turn out not to decode plays as nothing instead of failing the load.
TEST_F(AudioTest, MixerClipsKnowTheirLengthBeforeTheirFirstPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Start(engine::AudioBackend::Device);
    if (Audio::IsSilent()) {
        GTEST_SKIP() << "SDL could not open its dummy audio driver";
    }
    auto half = AudioClips::Load("Sounds/Half");
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->Duration(), 0.5, 1e-9);
    AudioSource click;
    click.SetClip(half);
    click.Play();
    EXPECT_TRUE(click.IsPlaying());
    click.Play();  // decoded once, played again
    EXPECT_TRUE(click.IsPlaying());
    click.Stop();

    // Its pages say three seconds of Vorbis, but they hold no real Vorbis stream.
    auto theme = AudioClips::Load("Music/Theme");
    ASSERT_TRUE(theme);
    EXPECT_NEAR(theme->Duration(), 3.0, 1e-9);
    AudioSource music;
    music.SetClip(theme);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace

#include "platform/audio/ClipFormat.h"

#include <gtest/gtest.h>

#include "SoundFiles.h"

namespace {

using sound_files::WavShape;

struct WavCase {
    const char* what;
    WavShape shape;
    double seconds;
};

TEST(ClipFormatTest, WavLengthComesFromItsHeader) {
    const WavCase cases[] = {
        {"mono 16-bit", {22050, 1, 16, 11025, false, false}, 0.5},
        {"stereo 8-bit after a padded chunk", {44100, 2, 8, 44100, true, false}, 1.0},
        {"stereo 16-bit with a placeholder size", {8000, 2, 16, 2000, false, true}, 0.25},
    };
    for (const WavCase& c : cases) {
        auto format = engine::ReadWavFormat(sound_files::Wav(c.shape));
        ASSERT_TRUE(format) << c.what;
        EXPECT_EQ(format->sampleRate, c.shape.sampleRate) << c.what;
        EXPECT_EQ(format->channels, c.shape.channels) << c.what;
        EXPECT_NEAR(format->DurationSeconds(), c.seconds, 1e-9) << c.what;
    }
}

TEST(ClipFormatTest, BrokenOrForeignFilesAreRefused) {
    auto wav = sound_files::Wav({});
    EXPECT_FALSE(engine::ReadWavFormat(std::span(wav).first(30)));  // cut inside "fmt "
    wav[8] = 'X';
    EXPECT_FALSE(engine::ReadWavFormat(wav));
    EXPECT_FALSE(engine::ReadOggFormat(sound_files::Wav({})));
    EXPECT_FALSE(engine::ReadClipFormat("/no/such/file.wav"));
}

TEST(ClipFormatTest, OggLengthComesFromTheLastPage) {
    auto vorbis = engine::ReadOggFormat(sound_files::Vorbis(44100, 2, 88200));
    ASSERT_TRUE(vorbis);
    EXPECT_EQ(vorbis->channels, 2);
    EXPECT_NEAR(vorbis->DurationSeconds(), 2.0, 1e-9);

    auto opus = engine::ReadOggFormat(sound_files::Opus(312, 48000 + 312));
    ASSERT_TRUE(opus);
    EXPECT_NEAR(opus->DurationSeconds(), 1.0, 1e-9);
}

}  // namespace

/*
 * Builds WAV, Vorbis and Opus files in memory and checks the length, channels and sample rate read
 * from them. Each format has its own reader, and ReadClipFormat picks one by content, either from
 * bytes or from an open asset. No sound is decoded: a WAV's length follows from its header, an Ogg
 * file's from the position stored in its last usable page.
 */
#include "platform/audio/ClipFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "SoundFiles.h"
#include "platform/base/desktop/FileAssetSource.h"
#include "tests/support/TempFolder.h"

namespace {

using sound_files::WavShape;

struct WavCase {
    const char* what;
    WavShape shape;
    double seconds;
};

TEST(ClipFormatTest, WavLengthComesFromItsHeader) {
    // Seconds are frames divided by the sample rate, whatever the channels or bits: 11025 / 22050
    // = 0.5 and 2000 / 8000 = 0.25.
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
    // The RIFF header takes 12 bytes and the chunk header 8, so the body of "fmt " runs from 20 to
    // 36 and byte 30 falls inside it.
    EXPECT_FALSE(engine::ReadWavFormat(std::span(wav).first(30)));  // cut inside "fmt "
    // Byte 8 begins the "WAVE" tag. With it changed, the file is still RIFF but no longer a WAV.
    wav[8] = 'X';
    EXPECT_FALSE(engine::ReadWavFormat(wav));
    EXPECT_FALSE(engine::ReadOggFormat(sound_files::Wav({})));
    EXPECT_FALSE(engine::ReadClipFormat({}));
}

TEST(ClipFormatTest, OggLengthComesFromTheLastPage) {
    auto vorbis = engine::ReadOggFormat(sound_files::Vorbis(44100, 2, 88200));
    ASSERT_TRUE(vorbis);
    EXPECT_EQ(vorbis->channels, 2);
    EXPECT_NEAR(vorbis->DurationSeconds(), 2.0, 1e-9);

    // Opus counts positions at 48000 per second and starts with samples to be skipped. The 312
    // skipped here are taken off the end position, which leaves 48000, or exactly one second.
    auto opus = engine::ReadOggFormat(sound_files::Opus(312, 48000 + 312));
    ASSERT_TRUE(opus);
    EXPECT_NEAR(opus->DurationSeconds(), 1.0, 1e-9);
}

// A clip is known by its content, whatever it is called: each shape must come out exactly as its
// own format's reader reads it, however far apart its header and last page are.
TEST(ClipFormatTest, ClipsGiveTheLengthOfTheirFormat) {
    std::vector<std::uint8_t> wavAfterLongChunk = sound_files::Wav({22050, 1, 16, 11025, true, false});
    {
        // A 100 KiB "LIST" chunk moved in front of "fmt ": the header is then far into the file.
        std::vector<std::uint8_t> list;
        sound_files::PutTag(list, "LIST");
        sound_files::Put32(list, 100 * 1024);
        list.resize(list.size() + 100 * 1024, 0x20);
        // Offset 12 is just behind the "WAVE" tag, where the first chunk starts.
        wavAfterLongChunk.insert(wavAfterLongChunk.begin() + 12, list.begin(), list.end());
    }
    std::vector<std::uint8_t> vorbisThenOtherStream = sound_files::Vorbis(22050, 1, 22050 * 4);
    for (std::uint32_t page = 0; page < 600; ++page) {  // ~150 KiB of pages of another stream
        // These pages belong to another stream and carry position 999. Taken for the clip's own,
        // that would give about 0.045 s instead of 4.
        sound_files::OggPage(vorbisThenOtherStream, 999, 0x9999, page + 1,
                             std::vector<std::uint8_t>(200, 0x33));
    }
    std::vector<std::uint8_t> vorbisEndingOnOpenPage = sound_files::Vorbis(44100, 2, 44100);
    // A position with all bits set means that no packet ends on the page. The length must then
    // come from an earlier page, which gives 44100 / 44100 = 1 s.
    sound_files::OggPage(vorbisEndingOnOpenPage, ~std::uint64_t{0}, 0x1234, 3,
                         std::vector<std::uint8_t>(10, 0));

    struct FileCase {
        const char* what;
        std::vector<std::uint8_t> bytes;
        double seconds;
    };
    const FileCase cases[] = {
        {"wav", sound_files::Wav({44100, 2, 16, 22050, false, false}), 0.5},
        {"wav with a placeholder size", sound_files::Wav({8000, 2, 16, 2000, false, true}), 0.25},
        {"wav with a long chunk first", wavAfterLongChunk, 0.5},
        {"vorbis", sound_files::Vorbis(44100, 2, 88200), 2.0},
        {"vorbis followed by another stream", vorbisThenOtherStream, 4.0},
        {"vorbis ending on a page no packet ends on", vorbisEndingOnOpenPage, 1.0},
        {"opus", sound_files::Opus(312, 48000 + 312), 1.0},
    };
    const std::filesystem::path folder = testsupport::UniqueTempFolder("clip_format_test");
    std::filesystem::create_directories(folder);
    for (const FileCase& c : cases) {
        auto byContent = engine::ReadClipFormat(c.bytes);
        // Read from the file itself: only its header and its last page are read.
        {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the file is opened for reading. The name has no extension, which leaves only
            // the content to go by.
            std::ofstream(folder / "clip", std::ios::binary)
                .write(reinterpret_cast<const char*>(c.bytes.data()),
                       static_cast<std::streamsize>(c.bytes.size()));
            auto file = engine::FileAssetSource().Open((folder / "clip").string());
            ASSERT_TRUE(file) << c.what;
            auto fromFile = engine::ReadClipFormat(*file);
            ASSERT_TRUE(fromFile) << c.what;
            // byContent is not asserted until further down, so a missing result is compared as 0
            // here instead of being dereferenced.
            EXPECT_EQ(fromFile->frames, byContent ? byContent->frames : 0) << c.what;
            EXPECT_EQ(fromFile->sampleRate, byContent ? byContent->sampleRate : 0) << c.what;
        }
        // Asks the two format readers directly, WAV first and Ogg if that is refused, to get a
        // result to hold ReadClipFormat against.
        auto byFormat = engine::ReadWavFormat(c.bytes);
        if (!byFormat) {
            byFormat = engine::ReadOggFormat(c.bytes);
        }
        ASSERT_TRUE(byContent) << c.what;
        ASSERT_TRUE(byFormat) << c.what;
        EXPECT_NEAR(byContent->DurationSeconds(), c.seconds, 1e-9) << c.what;
        EXPECT_EQ(byContent->frames, byFormat->frames) << c.what;
        EXPECT_EQ(byContent->channels, byFormat->channels) << c.what;
        EXPECT_EQ(byContent->sampleRate, byFormat->sampleRate) << c.what;
    }

    std::vector<std::uint8_t> cut = sound_files::Wav({});
    cut.resize(30);  // ends inside "fmt "
    EXPECT_FALSE(engine::ReadClipFormat(cut));
    std::filesystem::remove_all(folder);
}

}  // namespace

/*
 * Checks the generated sounds against their manifest and limits the total size of the generated
 * assets. The manifest is parsed once and shared; tests look up clips in it, load the WAV files it
 * names and measure the samples for length, loudness and clean ends or loop seams.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tests/tools/assetgen/GeneratedAssets.h"

namespace assetgen_test {
namespace {

// Parsed on first use and kept for the life of the process, so references into it stay valid.
const nlohmann::json& Manifest() {
    static const nlohmann::json manifest = ReadJson("Audio/manifest.json");
    return manifest;
}

// An unknown name gives a reference to a static null, so callers can test is_null() without
// holding a dangling reference.
const nlohmann::json& Clip(const std::string& name) {
    static const nlohmann::json missing;
    for (const nlohmann::json& entry : Manifest()["clips"]) {
        if (entry["name"] == name) {
            return entry;
        }
    }
    return missing;
}

// Widened to int because the magnitude of -32768 does not fit in 16 bits. No samples give 0.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

TEST(assetgen_sounds, ManifestListsEveryClipTheGamePlays) {
    // Stops here if the manifest could not be read, since looking up a missing key in a const JSON
    // object is not allowed.
    ASSERT_TRUE(Manifest().contains("clips"))
        << "missing or unreadable Audio/manifest.json under " << ResourcesRoot();
    EXPECT_EQ(Manifest()["sampleRate"], 22050);
    for (const char* name :
         {"click", "pour_0", "pour_1", "pour_2", "pour_3", "fillup", "victory", "popup", "refusal", "equip",
          "open", "close", "random", "random_result", "withdraw", "music_0", "music_1"}) {
        EXPECT_FALSE(Clip(name).is_null()) << name;
    }
}

TEST(assetgen_sounds, EveryClipIsAValidWavOfTheListedLengthThatIsHeardButNotClipped) {
    for (const nlohmann::json& entry : Manifest()["clips"]) {
        std::string name = entry["name"];
        SCOPED_TRACE(name);
        Wav wav = LoadWav(ResourcesRoot() / entry["path"].get<std::string>());
        // Ends the whole test at the first unreadable file, because the checks below need its
        // samples.
        ASSERT_TRUE(wav.valid) << wav.problem;
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.sampleRate, 22050);
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_EQ(wav.samples.size(), entry["samples"].get<std::size_t>());
        EXPECT_NEAR(wav.samples.size() / 22050.0, entry["duration"].get<double>(), 1e-4);
        int peak = Peak(wav.samples);
        EXPECT_GT(peak, 0.3 * 32767) << "too quiet";
        // A sample at either end of the 16-bit range counts as clipped, since -32768 gives a peak
        // of 32768.
        EXPECT_LT(peak, 32767) << "clipped";
        // Loops may begin and end in mid-wave; the music test checks their seam instead.
        if (entry["loop"]) {
            continue;
        }
        // One-shots start and stop in silence, so they never click.
        EXPECT_LT(std::abs(wav.samples.front()), 0.01 * 32767);
        EXPECT_LT(std::abs(wav.samples.back()), 0.01 * 32767);
        EXPECT_LT(wav.samples.size() / 22050.0, 2.5);
    }
}

TEST(assetgen_sounds, PourClipsLastHalfASecondPerUnitPoured) {
    for (int units = 1; units <= 4; ++units) {
        // The clip number is one less than the units: pour_0 lasts 0.5 s and pour_3 lasts 2 s.
        EXPECT_NEAR(Clip("pour_" + std::to_string(units - 1))["duration"].get<double>(), 0.5 * units, 0.01);
    }
}

TEST(assetgen_sounds, MusicTracksAreDifferentSeamlessLoops) {
    std::vector<std::vector<std::int16_t>> tracks;
    for (const char* name : {"music_0", "music_1"}) {
        SCOPED_TRACE(name);
        const nlohmann::json& entry = Clip(name);
        EXPECT_TRUE(entry["loop"].get<bool>());
        EXPECT_GE(entry["duration"].get<double>(), 20.0);
        EXPECT_LE(entry["duration"].get<double>(), 30.0);
        Wav wav = LoadWav(ResourcesRoot() / entry["path"].get<std::string>());
        ASSERT_TRUE(wav.valid) << wav.problem;
        // Across the seam the wave moves no more than it does between neighbouring samples inside.
        int largestStep = 0;
        // The subtraction is done in int, so a swing from -32768 to 32767 does not overflow.
        for (std::size_t i = 1; i < wav.samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
        }
        // When the track repeats, the last sample is followed by the first, so a larger jump here
        // would be heard as a click.
        EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep);
        // Music that is silent for long stretches would not read as a tune.
        std::size_t second = 22050;
        // Steps through whole seconds; a shorter remainder is not measured, so 20.5 s gives 20
        // windows.
        for (std::size_t start = 0; start + second <= wav.samples.size(); start += second) {
            std::vector<std::int16_t> window(wav.samples.begin() + start,
                                             wav.samples.begin() + start + second);
            EXPECT_GT(Peak(window), 0.05 * 32767) << "silent second at " << start / second << " s";
        }
        // Moved last, because the checks above still read the samples.
        tracks.push_back(std::move(wav.samples));
    }
    // Guards the indexing below.
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_NE(tracks[0], tracks[1]);
}

// The total has to lie between 1 MiB and 6 MiB. The lower bound catches a build that produced next
// to nothing, which would otherwise pass as small.
TEST(assetgen_output, AllAssetsTogetherStaySmall) {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ResourcesRoot())) {
        if (file.is_regular_file()) {
            bytes += file.file_size();
        }
    }
    EXPECT_GT(bytes, 1u << 20);
    EXPECT_LT(bytes, 6u << 20);
}

}  // namespace
}  // namespace assetgen_test

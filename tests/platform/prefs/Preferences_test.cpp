/*
 * Checks that stored values come back after a restart, that a file which cannot be read is set
 * aside, and that a failed write is made up for by a later change. Preferences is reached through
 * static calls, so its state outlives a single test; the fixture gives each test an emptied folder
 * and reloads the store from it. Calling Reload again inside a test plays the restart. The last
 * two tests use the text format and the file writer directly, without the fixture.
 */
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PreferencesFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    // Set must come before Reload, because Reload reads from the folder that is current at that
    // moment. Clearing the folder first keeps out files left by an earlier run of the same test.
    void SetUp() override {
        folder_ = fs::path(testing::TempDir()) /
                  ("prefs_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        DataFolder::Set(folder_);
        Preferences::Reload();
    }
    // Matches by prefix, so "Preferences.json" also finds the ".tmp" and ".corrupt-" files beside
    // it.
    std::vector<fs::path> FilesNamed(std::string_view prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename().string().starts_with(prefix)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
    // The temporary stream is closed at the end of the statement, so the text is written out
    // before a following Reload.
    void WriteRaw(std::string_view text) const {
        std::ofstream(Preferences::FilePath(), std::ios::binary) << text;
    }

    fs::path folder_;
    std::vector<std::string> warnings_;
    std::vector<std::string> errors_;
    // Declared after the two vectors it fills, so it is destroyed before them and no message
    // reaches a dead vector.
    ScopedLogSubscription log_{[this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) {
            warnings_.emplace_back(message);
        } else if (level == LogLevel::Error) {
            errors_.emplace_back(message);
        }
    }};
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes) {
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("volume", 0.3f);
    // JSON has no number for infinity, so the format needs its own way to write it.
    Preferences::SetFloat("far", std::numeric_limits<float>::infinity());
    Preferences::SetString("name", "玩家 \"one\"");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count", 1), -7);
    EXPECT_EQ(Preferences::GetFloat("volume", 1.0f), 0.3f);
    EXPECT_TRUE(std::isinf(Preferences::GetFloat("far")));
    EXPECT_EQ(Preferences::GetString("name"), "玩家 \"one\"");
    // A key holds one type; asking for another gives the default.
    EXPECT_EQ(Preferences::GetInt("volume", 42), 42);
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("missing"));
    EXPECT_TRUE(FilesNamed("Preferences.json.tmp").empty());
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedAfterARestart) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);
    Preferences::DeleteAll();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Reasons for refusal include entries that are not an object, another version, 4294967296
    // (2^32) being too big for a 32-bit int, 1e300 being beyond float, and an entry with two types
    // or an unknown one.
    const std::string_view unreadable[] = {
        "",
        "{ not json",
        "null",
        R"({"version":1,"entries":[]})",
        R"({"version":2,"entries":{}})",
        R"({"version":1,"entries":{"k":{"int":4294967296}}})",
        R"({"version":1,"entries":{"k":{"int":1.5}}})",
        R"({"version":1,"entries":{"k":{"float":1e300}}})",
        R"({"version":1,"entries":{"k":{"int":1,"text":"x"}}})",
        R"({"version":1,"entries":{"k":{"bool":true}}})",
    };
    for (std::string_view text : unreadable) {
        // This also removes the copy set aside in the previous round, so the count of one below
        // belongs to this text alone.
        for (const auto& old : FilesNamed("Preferences.json")) {
            fs::remove(old);
        }
        warnings_.clear();
        WriteRaw(text);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("k")) << text;
        ASSERT_EQ(FilesNamed("Preferences.json.corrupt-").size(), 1u) << text;
        EXPECT_EQ(warnings_.size(), 1u) << text;
        EXPECT_FALSE(fs::exists(Preferences::FilePath())) << text;
    }
    Preferences::SetInt("k", 3);  // the next change writes a fresh, readable file
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("k"), 3);
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndIsRetriedByTheNextChange) {
    Preferences::SetInt("k", 1);
    fs::create_directory(Preferences::FilePath().string() + ".tmp");  // the temporary file cannot be made
    Preferences::SetInt("k", 2);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(Preferences::GetInt("k"), 2);  // memory keeps the new value for this run
    fs::remove(Preferences::FilePath().string() + ".tmp");
    Preferences::SetInt("k", 2);  // unchanged, but the file is behind: written now
    // Had the retry been skipped, this reload would bring back 1 from the file.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("k"), 2);
}

TEST(PreferencesFile, FormatsWhatItParses) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign applies.
    PreferenceEntries entries{{"i", std::int32_t{-2147483647 - 1}},
                              {"f", 0.1f},
                              {"n", -std::numeric_limits<float>::infinity()},
                              {"s", std::string("x")}};
    const std::string text = FormatPreferences(entries);
    // The float is written in its short form, not as 0.10000000149, and must still parse back to
    // the same value.
    EXPECT_NE(text.find(R"("f":{"float":0.1})"), std::string::npos) << text;
    EXPECT_EQ(ParsePreferences(text), entries);
}

TEST(AtomicFile, KeepsTheReplacedFileAsBackup) {
    const fs::path folder = fs::path(testing::TempDir()) / "atomic_file_backup";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path target = folder / "data";
    const fs::path backup = folder / "data.bak";
    // The first write replaces nothing, so there is no backup yet; the second turns "first" into
    // the backup.
    ASSERT_TRUE(WriteFileAtomically(target, "first", backup));
    EXPECT_FALSE(fs::exists(backup));
    ASSERT_TRUE(WriteFileAtomically(target, "second", backup));
    EXPECT_EQ(ReadWholeFile(target), "second");
    EXPECT_EQ(ReadWholeFile(backup), "first");
    auto aside = MoveAside(target, ".broken");
    ASSERT_TRUE(aside);
    EXPECT_TRUE(aside->filename().string().starts_with("data.broken-"));
    EXPECT_EQ(ReadWholeFile(*aside), "second");
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace engine

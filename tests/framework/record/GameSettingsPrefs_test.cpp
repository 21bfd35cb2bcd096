/*
 * Checks GameSettingsPrefs as a cache in front of Preferences, which stores the values under the
 * prefix "settings_". Tests write through one side and read through the other to tell the two
 * layers apart, and call Restart to drop what is only in memory. Personal texts are the exception:
 * they stay in the cache and never reach the store.
 */
#include "framework/record/GameSettingsPrefs.h"

#include <gtest/gtest.h>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/prefs/Preferences.h"

namespace corvane {
namespace {

using engine::LocalDateTime;
using engine::Preferences;

class GameSettingsPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto folder =
            std::filesystem::path(::testing::TempDir()) /
            ("settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of an earlier run in the same folder would be read as stored settings.
        std::filesystem::remove_all(folder);
        engine::DataFolder::Set(folder);
        // Only after the folder is set, so that Preferences reloads from the new place and no
        // cached value of an earlier test remains.
        Restart();
    }
    static void Restart() {
        Preferences::Reload();
        GameSettingsPrefs::ClearCaches();
    }
    // Declared before log_, so it is destroyed after the subscription that writes into it.
    std::vector<std::string> warnings_;
    engine::ScopedLogSubscription log_{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) {
            warnings_.emplace_back(message);
        }
    }};
};

TEST_F(GameSettingsPrefsTest, TheFirstDefaultIsCachedForTheRunButNotStored) {
    EXPECT_TRUE(GameSettingsPrefs::GetBool("X", true));
    // The default of the first call wins: true is already cached, so this call's false is not
    // used.
    EXPECT_TRUE(GameSettingsPrefs::GetBool("X", false));
    EXPECT_FALSE(Preferences::HasKey("settings_X"));
    Restart();
    EXPECT_FALSE(GameSettingsPrefs::GetBool("X", false));
}

TEST_F(GameSettingsPrefsTest, ValuesAreStoredUnderThePrefixAndSurviveARestart) {
    GameSettingsPrefs::SetBool("IsMusicEnabled", true);
    GameSettingsPrefs::SetInt("RealNameAuthAge", 17);
    GameSettingsPrefs::SetFloat("Volume", 0.3f);
    GameSettingsPrefs::SetString("RealNameAuthPlayerId", "玩家7");
    // A leap day with one-digit parts, which shows both the date check and the zero padding of the
    // stored text.
    GameSettingsPrefs::SetDateTime("LeaveTime", LocalDateTime::FromParts(2024, 2, 29, 23, 5, 9));
    // From here on the values have to come from the store, as the cache is empty.
    Restart();
    EXPECT_EQ(Preferences::GetInt("settings_IsMusicEnabled", -1), 1);
    EXPECT_EQ(Preferences::GetString("settings_LeaveTime"), "2024-02-29 23:05:09");
    EXPECT_TRUE(GameSettingsPrefs::GetBool("IsMusicEnabled", false));
    EXPECT_EQ(GameSettingsPrefs::GetInt("RealNameAuthAge", 0), 17);
    // Compared exactly: the stored form must give back the very same float.
    EXPECT_EQ(GameSettingsPrefs::GetFloat("Volume", 1.0f), 0.3f);
    EXPECT_EQ(GameSettingsPrefs::GetString("RealNameAuthPlayerId", ""), "玩家7");
    EXPECT_EQ(GameSettingsPrefs::GetDateTime("LeaveTime", LocalDateTime()),
              LocalDateTime::FromParts(2024, 2, 29, 23, 5, 9));
}

TEST_F(GameSettingsPrefsTest, ReadsComeFromTheCacheOnceAValueIsKnown) {
    GameSettingsPrefs::SetInt("Count", 4);
    Preferences::SetInt("settings_Count", 9);  // behind the cache's back
    EXPECT_EQ(GameSettingsPrefs::GetInt("Count", 0), 4);
    Restart();
    EXPECT_EQ(GameSettingsPrefs::GetInt("Count", 0), 9);
}

TEST_F(GameSettingsPrefsTest, OnlyAStoredOneIsTrue) {
    const std::pair<int, bool> stored[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [value, expected] : stored) {
        // Written straight to the store, since SetBool could not produce values such as 2 or -1.
        Preferences::SetInt("settings_Flag", value);
        // Without this, the true read in the first round would be returned in the later ones.
        GameSettingsPrefs::ClearCaches();
        // The default is true, so a false can only come from the stored number.
        EXPECT_EQ(GameSettingsPrefs::GetBool("Flag", true), expected) << value;
    }
}

TEST_F(GameSettingsPrefsTest, AnUnparsableDateTimeReadsAsTheDefault) {
    const auto fallback = LocalDateTime::FromParts(2023, 1, 2, 3, 4, 5);
    // Not in the "2023-01-02 03:04:05" form that FormatDateTime writes, so it is not parsed; the
    // read logs one warning and returns the fallback.
    Preferences::SetString("settings_RegisterDay", "2023/1/2 3:04:05 PM");
    EXPECT_EQ(GameSettingsPrefs::GetDateTime("RegisterDay", fallback), fallback);
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(GameSettingsPrefs::FormatDateTime(fallback), "2023-01-02 03:04:05");
}

TEST_F(GameSettingsPrefsTest, PersonalTextsLiveInMemoryOnlyAndDumpMasked) {
    Preferences::SetString("settings_RealNameAuthIDCard", "110105194912310021");  // an older build's
    GameSettingsPrefs::ClearCaches();
    EXPECT_EQ(GameSettingsPrefs::GetPersonalString("RealNameAuthIDCard"), "");
    // The read above did more than ignore the stored text: it removed the key.
    EXPECT_FALSE(Preferences::HasKey("settings_RealNameAuthIDCard"));
    GameSettingsPrefs::SetPersonalString("RealNameAuthIDCard", "11010519491231002X");
    GameSettingsPrefs::SetPersonalString("RealNameAuthRealName", "张三");
    EXPECT_EQ(GameSettingsPrefs::GetPersonalString("RealNameAuthRealName"), "张三");
    EXPECT_FALSE(Preferences::HasKey("settings_RealNameAuthRealName"));
    // Long texts keep their first and last characters, a text of two characters only its first.
    EXPECT_EQ(GameSettingsPrefs::DumpJson(), nlohmann::ordered_json::parse(R"({
        "RealNameAuthIDCard": "1****************X", "RealNameAuthRealName": "张*"})"));
    Restart();
    EXPECT_EQ(GameSettingsPrefs::GetPersonalString("RealNameAuthRealName"), "");
}

TEST_F(GameSettingsPrefsTest, TheDumpShowsEveryKeyTouchedThisRun) {
    GameSettingsPrefs::GetBool("IsAudioEnabled", true);
    GameSettingsPrefs::SetFloat("Volume", 0.5f);
    GameSettingsPrefs::GetString("RealNameAuthIDCard", "");
    GameSettingsPrefs::SetDateTime("LeaveTime", LocalDateTime::FromParts(2024, 1, 1, 8, 0, 0));
    GameSettingsPrefs::SetInt("TodayInterVideoShowTimes", 0);
    // ordered_json compares members in order too, so the dump has to be sorted by key, not by time
    // of use. Reading a key is enough to list it, and the prefix is left out.
    EXPECT_EQ(GameSettingsPrefs::DumpJson(), nlohmann::ordered_json::parse(R"({
        "IsAudioEnabled": true, "LeaveTime": "2024-01-01 08:00:00", "RealNameAuthIDCard": "",
        "TodayInterVideoShowTimes": 0, "Volume": 0.5})"));
}

}  // namespace
}  // namespace corvane

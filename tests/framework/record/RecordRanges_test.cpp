/*
 * Checks that numbers from a save are clamped while it loads and that a record already in range
 * passes untouched. The load tests cover the whole path: a file in the save folder,
 * RecordManager::Init, then RecordManager::Data and the warnings gathered by the fixture. One test
 * hands a record built in memory straight to BringIntoRange.
 */
#include "framework/record/RecordRanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "framework/record/IOUtils.h"
#include "framework/record/RecordManager.h"
#include "tests/framework/record/RecordFixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using RecordRangesTest = testing_support::RecordFixture;

// The stream is a temporary, so the file is flushed and closed when the statement ends, before
// Init reads it. The folder must already exist, since a failed open goes unreported here.
void WriteEncrypted(const fs::path& path, std::string_view json) {
    std::ofstream(path, std::ios::binary) << IOUtils::RijndaelEncrypt(json);
}

// A save that decrypts but was edited (or written by other rules) starts the game with numbers
// it can do arithmetic on, whether it is the save itself or its backup that loads.
TEST_F(RecordRangesTest, ALoadedRecordIsBroughtIntoRangeWithOneWarning) {
    constexpr std::string_view json =
        R"({"LeftTime":3.4e38,"SpeedUpScale":2147483647,"year":-2147483648,"hour":24,)"
        R"("loginDayNum":2147483647,"GETRewardTimes":-1,"UndoTimes":-4,"BottleAmount":2147483647,)"
        R"("CurLevelIndex":-20000,"CoinCount":-50,"month":3,"day":9})";
    for (const bool fromBackup : {false, true}) {
        SCOPED_TRACE(fromBackup ? "backup" : "save");
        // With the folder emptied, each pass has one file to load, so the backup pass cannot be
        // answered by a save left from the first.
        fs::remove_all(SaveFolder());
        fs::create_directories(SaveFolder());
        WriteEncrypted(fromBackup ? BackupPath() : SavePath(), json);
        // Without this the second pass would also count the first pass's warning.
        warnings_.clear();
        RecordManager::Init();

        const RecordData& record = RecordManager::Data();
        EXPECT_EQ(record.LeftTime, RecordRanges::MaxLeftTime);
        EXPECT_EQ(record.SpeedUpScale, RecordRanges::MaxSpeedUpScale);
        EXPECT_EQ(record.year, 0);
        EXPECT_EQ(record.hour, 23);
        EXPECT_EQ(record.loginDayNum, RecordRanges::MaxCounter);
        EXPECT_EQ(record.GETRewardTimes, 0);
        EXPECT_EQ(record.UndoTimes(), 0);
        EXPECT_EQ(record.BottleAmount(), RecordRanges::MaxCounter);
        // In range already, or not the record's to range: kept as saved.
        EXPECT_EQ(record.month, 3);
        EXPECT_EQ(record.day, 9);
        EXPECT_EQ(record.CurLevelIndex(), -20000);
        EXPECT_EQ(record.CoinCount(), -50);

        const auto isRanged = [](const std::string& w) {
            return w.find("out of range") != std::string::npos;
        };
        // An assertion, not an expectation, because the next line dereferences the search result,
        // which is the end iterator when nothing matches.
        ASSERT_EQ(std::count_if(warnings_.begin(), warnings_.end(), isRanged), 1);
        const std::string& warning = *std::find_if(warnings_.begin(), warnings_.end(), isRanged);
        for (const char* change : {"SpeedUpScale 2147483647 -> 3", "year -2147483648 -> 0", "hour 24 -> 23",
                                   "UndoTimes -4 -> 0", "LeftTime 3.4e+38 -> 86400"}) {
            EXPECT_NE(warning.find(change), std::string::npos) << change << " in " << warning;
        }
    }
}

TEST_F(RecordRangesTest, SpeedUpScaleIsOneToThree) {
    const std::pair<int, int> cases[] = {{0, 1}, {-7, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}};
    for (const auto& [saved, loaded] : cases) {
        RecordData record;
        record.SpeedUpScale = saved;
        const auto changes = RecordRanges::BringIntoRange(record);
        EXPECT_EQ(record.SpeedUpScale, loaded) << saved;
        // A value left alone is not listed as a change: 2 gives none, 4 becomes 3 and gives one.
        EXPECT_EQ(changes.size(), saved == loaded ? 0u : 1u) << saved;
    }
}

TEST_F(RecordRangesTest, ARecordInRangeLoadsWithoutWarning) {
    RecordManager::Init();
    RecordData& record = RecordManager::Data();
    record.LeftTime = 600.0f;
    record.SpeedUpScale = 2;
    record.year = 2024;
    record.month = 12;
    record.day = 31;
    record.hour = 23;
    record.loginDayNum = 40;
    RecordManager::Save();
    // A copy, because record refers to the manager's own data; through the reference, the reloaded
    // data could end up compared with itself.
    const RecordData saved = record;
    RecordManager::Init();
    EXPECT_EQ(RecordManager::Data(), saved);
    EXPECT_TRUE(warnings_.empty());
}

}  // namespace
}  // namespace corvane

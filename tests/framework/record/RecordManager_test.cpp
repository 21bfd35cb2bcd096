/*
 * Checks the save record's whole way: from RecordData to JSON, through encryption and Base64 into
 * the save file, and back again on load. Tests either let RecordManager write the file or put one
 * there by hand, call Init, and look at the record, the files, the captured log and the announced
 * events. Init must come before Save, which does nothing until then. RecordManager keeps one
 * record for the whole process, so a test that needs a known state gets it by loading or
 * assigning. The failure tests follow one rule: a bad load or save must not cost the player the
 * last good data.
 */
#include "framework/record/RecordManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "framework/core/Messenger.h"
#include "framework/record/IOUtils.h"
#include "framework/record/JsonPrivateResolver.h"
#include "platform/crypto/Base64.h"
#include "tests/framework/record/RecordFixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing_support::RecordFixture;

// Every member away from its default, so that a member lost on the way shows.
RecordData FullRecord() {
    RecordData r;
    r.totalADNum = 3;
    r.GetRMB = {true, false};
    r.bottleFull = 1;
    r.colorWrong = 2;
    r.year = 2024;
    r.month = 3;
    r.day = 5;
    r.hour = 23;
    r.RedEnvelopeInterval = 4;
    r.LeftTime = 0.1f;
    r.SpeedUpScale = 2;
    r.loginDayNum = 9;
    r.GETRewardTimes = 6;
    r.NormalChallengeIndex = 7;
    // Far outside 32 bits, so a narrower member would not keep it.
    r.offLineTime = -8585000000000000000;
    r.RestBtnClicked = true;
    r.CoinUnlockItemsGetNums = 11;
    r.SetCurLevelIndex(41);
    r.SetCoinCount(1234);
    r.SetUndoTimes(0);
    r.SetBottleAmount(2);
    r.SetSelectedBottleName("Bottle2");
    r.UnlockBottle("Bottle1");
    r.UnlockBottle("Bottle2");
    r.SetSelectedBgName("海");
    r.UnlockBg("海");
    // The quotes have to be escaped in the JSON, while the Chinese names are written as plain
    // UTF-8.
    r.SetSelectCapName("Cap\"Q\"");
    r.UnlockCap("Cap\"Q\"");
    r.UnlockCap("Cap0");
    // The first and the last of the fifteen flags, so that a shift or a cut at either end shows.
    r.NormalChallengeRewardGet()[0] = true;
    r.NormalChallengeRewardGet()[14] = true;
    return r;
}

// Compared as text, so the order of the members, the spacing and the form of the numbers are all
// part of the check.
constexpr std::string_view FullRecordJson =
    R"({"totalADNum":3,"GetRMB":[true,false],"bottleFull":1,"colorWrong":2,"year":2024,"month":3,"day":5,)"
    R"("hour":23,"RedEnvelopeInterval":4,"LeftTime":0.1,"SpeedUpScale":2,"loginDayNum":9,"GETRewardTimes":6,)"
    R"("NormalChallengeIndex":7,"offLineTime":-8585000000000000000,"RestBtnClicked":true,)"
    R"("CoinUnlockItemsGetNums":11,"CurLevelIndex":41,"CoinCount":1234,"UndoTimes":0,"BottleAmount":2,)"
    R"("SelectedBottleName":"Bottle2","UnlockedBottleNames":["Bottle1","Bottle2"],"SelectedBgName":"海",)"
    R"("UnlockBgNames":["海"],"SelectCapName":"Cap\"Q\"","UnlockedCapNames":["Cap\"Q\"","Cap0"],"CashPool":0.0,)"
    R"("NormalChallengeRewardGet":[true,false,false,false,false,false,false,false,false,false,false,false,false,)"
    R"(false,true]})";

// A record nobody has touched: names not chosen are null rather than empty texts, lists are [],
// and four numbers do not start at zero.
constexpr std::string_view NewRecordJson =
    R"({"totalADNum":0,"GetRMB":[],"bottleFull":0,"colorWrong":0,"year":0,"month":0,"day":0,"hour":0,)"
    R"("RedEnvelopeInterval":2,"LeftTime":0.0,"SpeedUpScale":1,"loginDayNum":1,"GETRewardTimes":0,)"
    R"("NormalChallengeIndex":0,"offLineTime":0,"RestBtnClicked":false,"CoinUnlockItemsGetNums":0,)"
    R"("CurLevelIndex":0,"CoinCount":0,"UndoTimes":5,"BottleAmount":0,"SelectedBottleName":null,)"
    R"("UnlockedBottleNames":[],"SelectedBgName":null,"UnlockBgNames":[],"SelectCapName":null,)"
    R"("UnlockedCapNames":[],"CashPool":0.0,"NormalChallengeRewardGet":[false,false,false,false,false,false,)"
    R"(false,false,false,false,false,false,false,false,false]})";

void WriteEncrypted(const fs::path& path, std::string_view json) {
    // The stream is a temporary, so the file is flushed and closed by the end of this line and can
    // be loaded right after.
    std::ofstream(path, std::ios::binary) << IOUtils::RijndaelEncrypt(json);
}

void WriteRaw(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Both kinds of event go into one list, so that their order relative to each other can be checked.
struct EventLog {
    std::vector<std::pair<std::string, int>> events;
    void Level(int value) { events.emplace_back("OnLevelUpdate", value); }
    void Coins(int value) { events.emplace_back("OnCoinUpdate", value); }
};

// Listens for level and coin events from before Init, since loading a record already announces
// them.
class ListeningFixture : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Messenger<int>::AddListener("OnLevelUpdate", &events_, &EventLog::Level);
        Messenger<int>::AddListener("OnCoinUpdate", &events_, &EventLog::Coins);
    }
    void TearDown() override {
        // The messenger is shared by the process and holds a pointer to events_, which goes away
        // with the fixture.
        Messenger<int>::RemoveListener("OnLevelUpdate", &events_, &EventLog::Level);
        Messenger<int>::RemoveListener("OnCoinUpdate", &events_, &EventLog::Coins);
    }
    EventLog events_;
};

using RecordManagerTest = RecordFixture;
using RecordLoadTest = ListeningFixture;

TEST_F(RecordManagerTest, SaveBeforeInitWritesNothing) {
    if (RecordManager::Initted()) {
        GTEST_SKIP() << "needs a process in which Init has not run (ctest runs each test alone)";
    }
    // Gives Save something it could write, so that an empty disk is due to the missing Init.
    RecordManager::Data().SetCoinCount(5);
    RecordManager::Save();
    EXPECT_FALSE(fs::exists(SaveFolder()));
    EXPECT_TRUE(infos_.empty());
}

TEST_F(RecordManagerTest, FirstRunStartsANewRecordAndWritesOnlyAtTheFirstSave) {
    RecordManager::Init();
    EXPECT_TRUE(RecordManager::Initted());
    EXPECT_EQ(RecordManager::FilePath(), SavePath());
    EXPECT_TRUE(fs::is_directory(SaveFolder()));
    EXPECT_FALSE(fs::exists(SavePath()));
    // A missing file is normal on a first run and gives no warning.
    EXPECT_TRUE(warnings_.empty());
    EXPECT_EQ(RecordManager::Data(), RecordData());
    EXPECT_EQ(IOUtils::SerializeObject(RecordManager::Data()), NewRecordJson);
    RecordManager::Save();
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(LastSavedJson(), NewRecordJson);
}

TEST_F(RecordManagerTest, SavingAndLoadingKeepsEveryMemberInTheFileForm) {
    RecordManager::Init();
    RecordManager::Data() = FullRecord();
    RecordManager::Save();
    EXPECT_EQ(LastSavedJson(), FullRecordJson);
    EXPECT_EQ(RecordManager::DumpJson(), nlohmann::ordered_json::parse(FullRecordJson));

    // References to the record taken before a load have to stay valid, so the address is compared
    // as well as the content.
    RecordData* const live = &RecordManager::Data();
    // Wipes the record in memory; what is found after Init can then only come from the file.
    RecordManager::Data() = RecordData();
    RecordManager::Init();
    EXPECT_EQ(&RecordManager::Data(), live);  // the same object, refilled
    EXPECT_EQ(RecordManager::Data(), FullRecord());
}

TEST_F(RecordManagerTest, NumbersKeepTheirShortestForm) {
    RecordData record;
    // Whole numbers keep ".0" even at 16777216, very small ones take an exponent, and 0.1f is
    // written as 0.1 without the extra digits it would show as a double.
    const std::pair<float, std::string_view> leftTimes[] = {
        {0.0f, "0.0"},  {2.0f, "2.0"}, {0.1f, "0.1"}, {1.0e-7f, "1e-07"}, {16777216.0f, "16777216.0"},
        {-2.5f, "-2.5"}};
    for (const auto& [value, text] : leftTimes) {
        record.LeftTime = value;
        const auto json = IOUtils::SerializeObject(record);
        // The comma after the number makes the whole value match; without it, "0.1" would also be
        // found in 0.125.
        EXPECT_NE(json.find("\"LeftTime\":" + std::string(text) + ","), std::string::npos) << json;
        EXPECT_EQ(IOUtils::DeserializeObject<RecordData>(json).LeftTime, value);
    }
    // Round trip of arbitrary floats: the text must read back as the same float.
    std::uint32_t bits = 0x3DCCCCCD;
    for (int i = 0; i < 2000; ++i) {
        // Unsigned arithmetic wraps around, so this gives the same sequence of bit patterns in
        // each run and a failure can be repeated.
        bits = bits * 1664525u + 1013904223u;
        float value;
        // Takes the bits over unchanged; a cast would convert the number instead.
        std::memcpy(&value, &bits, sizeof value);
        // Some patterns are infinities or NaN, which JSON cannot hold.
        if (!std::isfinite(value)) {
            continue;
        }
        record.LeftTime = value;
        ASSERT_EQ(IOUtils::DeserializeObject<RecordData>(IOUtils::SerializeObject(record)).LeftTime, value);
    }
    // JSON has no NaN: such a value is saved as 0 rather than as a file that no longer loads.
    record.LeftTime = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(IOUtils::DeserializeObject<RecordData>(IOUtils::SerializeObject(record)).LeftTime, 0.0f);
}

TEST_F(RecordLoadTest, LoadingAnnouncesLevelAndCappedCoinsAndIgnoresUnknownMembers) {
    fs::create_directories(SaveFolder());
    WriteEncrypted(SavePath(), R"({"CoinCount":150000,"Unknown":[1,2],"CurLevelIndex":12})");
    RecordManager::Init();
    EXPECT_EQ(RecordManager::Data().CoinCount(), 99999);
    EXPECT_EQ(RecordManager::Data().CurLevelIndex(), 12);
    // Members missing from the file keep their defaults.
    EXPECT_EQ(RecordManager::Data().UndoTimes(), 5);
    EXPECT_EQ(RecordManager::Data().loginDayNum, 1);
    // Events follow the order of the members in the file, coins first here, and carry the stored
    // 99999 rather than the 150000 that was read. The log line below still shows the text as it
    // was in the file.
    EXPECT_EQ(events_.events,
              (std::vector<std::pair<std::string, int>>{{"OnCoinUpdate", 99999}, {"OnLevelUpdate", 12}}));
    EXPECT_TRUE(warnings_.empty());
    EXPECT_NE(std::find(infos_.begin(), infos_.end(),
                        R"(ReadData: {"CoinCount":150000,"Unknown":[1,2],"CurLevelIndex":12})"),
              infos_.end());
}

// Short lists are filled up with false, and null counts as an empty list. Of the seventeen entries
// in the last case only the first fifteen are kept, so of its three true ones just index 14
// remains.
TEST_F(RecordLoadTest, RewardFlagsAreAlwaysFifteen) {
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"[true,true]", {0, 1}},
        {"[]", {}},
        {"null", {}},
        {"[false,false,false,false,false,false,false,false,false,false,false,false,false,false,true,true,"
         "true]",
         {14}},
    };
    for (const auto& [flags, setIndices] : cases) {
        const auto record = IOUtils::DeserializeObject<RecordData>(
            std::string(R"({"NormalChallengeRewardGet":)") + std::string(flags) + "}");
        RecordData::RewardFlags expected{};
        for (int i : setIndices) {
            expected[static_cast<std::size_t>(i)] = true;
        }
        EXPECT_EQ(record.NormalChallengeRewardGet(), expected) << flags;
    }
}

// One way for a save file to be unusable; the name is shown if its case fails.
struct UnreadableCase {
    const char* name;
    std::string fileText;  // encrypted unless noted in the name
};

// Whole blocks of cipher text whose last block is not the padding one.
std::string FirstBlockOnly(const std::string& fileText) {
    auto bytes = *engine::Base64Decode(fileText);
    // Sixteen bytes are one AES block. In the case that uses this, it decrypts to {"CoinCount":1,"
    // and ends in a quote, byte 34, while a padding byte is at most 16.
    bytes.resize(16);
    return engine::Base64Encode(bytes);
}

// The cases fail at successive steps of the load: Base64, decryption, padding, JSON syntax, the
// kind of the outermost value, and the types of single members.
std::vector<UnreadableCase> UnreadableCases() {
    std::string otherKey;
    {
        // The key is read from the environment when encrypting, so it is swapped for this one text
        // and put back before the other cases are encrypted.
        setenv(SaveKey::EnvironmentVariable, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", 1);
        otherKey = IOUtils::RijndaelEncrypt(R"({"CoinCount":1})");
        setenv(SaveKey::EnvironmentVariable, testing_support::TestKey, 1);
    }
    // Types have to match strictly: a 1 is no flag and 1.5 no integer. 4294967296 is 2 to the
    // power of 32 and would turn into 0 if it were simply cut to 32 bits.
    return {
        {"not Base64", "this is not base64!"},
        {"empty file", ""},
        {"another key", otherKey},
        {"bad padding", FirstBlockOnly(IOUtils::RijndaelEncrypt(R"({"CoinCount":1,"UndoTimes":2})"))},
        {"not JSON", IOUtils::RijndaelEncrypt("{\"CoinCount\":")},
        {"JSON null", IOUtils::RijndaelEncrypt("null")},
        {"JSON array", IOUtils::RijndaelEncrypt("[1,2]")},
        {"text for a number", IOUtils::RijndaelEncrypt(R"({"CoinCount":"many"})")},
        {"fraction for an integer", IOUtils::RijndaelEncrypt(R"({"UndoTimes":1.5})")},
        {"out of 32-bit range", IOUtils::RijndaelEncrypt(R"({"CurLevelIndex":4294967296})")},
        {"number for a name", IOUtils::RijndaelEncrypt(R"({"SelectedBgName":3})")},
        {"number in a name list", IOUtils::RijndaelEncrypt(R"({"UnlockBgNames":["a",3]})")},
        {"number for a flag", IOUtils::RijndaelEncrypt(R"({"RestBtnClicked":1})")},
    };
}

TEST_F(RecordLoadTest, AnUnreadableFileIsKeptAndTheBackupLoads) {
    fs::create_directories(SaveFolder());
    for (const auto& c : UnreadableCases()) {
        SCOPED_TRACE(c.name);
        // Clears the files kept by the case before, which would otherwise be counted in this one.
        fs::remove_all(SaveFolder());
        fs::create_directories(SaveFolder());
        WriteRaw(SavePath(), c.fileText);
        WriteEncrypted(BackupPath(), R"({"CurLevelIndex":30,"CoinCount":77})");
        // The log and the events collect over the whole test, so each case starts them empty.
        warnings_.clear();
        events_.events.clear();
        RecordManager::Init();
        EXPECT_EQ(RecordManager::Data().CurLevelIndex(), 30);
        EXPECT_EQ(RecordManager::Data().CoinCount(), 77);
        // Only the record that was loaded announced itself.
        EXPECT_EQ(events_.events,
                  (std::vector<std::pair<std::string, int>>{{"OnLevelUpdate", 30}, {"OnCoinUpdate", 77}}));
        // The bad file gets a new name with date and time digits, plus a number if needed, and
        // keeps its content byte for byte.
        const auto kept = FilesStartingWith("SaveData.sav.unreadable-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(std::regex_match(kept[0].filename().string(),
                                     std::regex(R"(SaveData\.sav\.unreadable-\d{8}T\d{6}(-\d+)?)")));
        std::ifstream keptFile(kept[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(keptFile), {}), c.fileText);
        EXPECT_EQ(warnings_.size(), 2u);  // the unreadable file; the backup in use
        // The next save writes a new file and keeps the good backup.
        RecordManager::Save();
        // Save turns the file in place into the backup. Had the unreadable one still been there,
        // it would have replaced the record with level 30.
        EXPECT_EQ(IOUtils::ReadData<RecordData>(BackupPath()).value->CurLevelIndex(), 30);
    }
}

TEST_F(RecordManagerTest, WhenNothingReadsThePlayerStartsOverAndEveryFileIsKept) {
    fs::create_directories(SaveFolder());
    WriteRaw(SavePath(), "garbage");
    WriteEncrypted(BackupPath(), "null");
    // Neither file holds a record: the first is not cipher text, the second decrypts to a JSON
    // null.
    RecordManager::Init();
    EXPECT_EQ(RecordManager::Data(), RecordData());
    EXPECT_EQ(FilesStartingWith("SaveData.sav.unreadable-").size(), 1u);
    EXPECT_EQ(FilesStartingWith("SaveData.sav.bak.unreadable-").size(), 1u);
    EXPECT_EQ(warnings_.size(), 3u);
}

TEST_F(RecordManagerTest, AMissingFileWithABackupLoadsTheBackup) {
    fs::create_directories(SaveFolder());
    WriteEncrypted(BackupPath(), R"({"UndoTimes":2})");
    RecordManager::Init();
    // A new record would have 5 here, so the 2 proves that the backup was read.
    EXPECT_EQ(RecordManager::Data().UndoTimes(), 2);
}

TEST_F(RecordManagerTest, EachSaveKeepsThePreviousFileAsBackup) {
    RecordManager::Init();
    RecordManager::Data().SetUndoTimes(1);
    RecordManager::Save();
    RecordManager::Data().SetUndoTimes(2);
    // The first save had nothing to keep. This one makes the file with 1 the backup and writes 2
    // in its place.
    RecordManager::Save();
    EXPECT_EQ(IOUtils::ReadData<RecordData>(SavePath()).value->UndoTimes(), 2);
    EXPECT_EQ(IOUtils::ReadData<RecordData>(BackupPath()).value->UndoTimes(), 1);
    EXPECT_TRUE(FilesStartingWith("SaveData.sav.tmp").empty());
}

TEST_F(RecordManagerTest, AFailedSaveLeavesTheLastGoodFileAndTheNextSaveTriesAgain) {
    RecordManager::Init();
    RecordManager::Data().SetCoinCount(10);
    RecordManager::Save();
    // The raw text, so that a change of a single byte would show after the failed save.
    const auto goodFile = IOUtils::ReadData(SavePath());

    // A folder where the temporary file would go makes the write fail (even for root).
    fs::create_directory(SaveFolder() / "SaveData.sav.tmp");
    RecordManager::Data().SetCoinCount(20);
    RecordManager::Save();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("RecordManager: save failed"), std::string::npos);
    EXPECT_EQ(IOUtils::ReadData(SavePath()), goodFile);
    // The failed save does not roll back the record in memory, so the next one can still write the
    // 20.
    EXPECT_EQ(RecordManager::Data().CoinCount(), 20);

    fs::remove(SaveFolder() / "SaveData.sav.tmp");
    RecordManager::Save();
    // Still the one error from before: the second try added none.
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(IOUtils::ReadData<RecordData>(SavePath()).value->CoinCount(), 20);
}

// A folder in the save file's place: the save fails, and the backup stays what it was rather than
// becoming a copy of nothing.
TEST_F(RecordManagerTest, ASavePathThatIsAFolderLeavesTheBackupAsItWas) {
    for (const bool hadBackup : {false, true}) {
        SCOPED_TRACE(hadBackup ? "with a backup" : "without a backup");
        fs::remove_all(SaveFolder());
        // Creates a folder named SaveData.sav, exactly where the save file should go.
        fs::create_directories(SavePath());
        if (hadBackup) {
            WriteEncrypted(BackupPath(), R"({"UndoTimes":3})");
        }
        RecordManager::Init();
        // Only what Save logs is counted below, not what Init may have said about the folder.
        errors_.clear();
        RecordManager::Save();
        EXPECT_EQ(errors_.size(), 1u);
        if (hadBackup) {
            const auto backup = IOUtils::ReadData<RecordData>(BackupPath());
            ASSERT_TRUE(backup) << backup.error;
            EXPECT_EQ(backup.value->UndoTimes(), 3);
        } else {
            EXPECT_FALSE(fs::exists(BackupPath()));
        }
        // The attempt must not leave a half-made backup behind either.
        EXPECT_TRUE(FilesStartingWith("SaveData.sav.bak.tmp").empty());
    }
}

// Decrypts the file with the openssl command instead of IOUtils, so that an error made the same
// way in both directions would not go unnoticed. The command has to be on the path.
TEST_F(RecordManagerTest, TheFileIsBase64OfTheLoggedJsonUnderTheKey) {
    RecordManager::Init();
    RecordManager::Data() = FullRecord();
    RecordManager::Save();
    const auto fileText = IOUtils::ReadData(SavePath());
    ASSERT_TRUE(fileText);
    // One line without breaks, which is also what the -A option below expects.
    EXPECT_TRUE(std::regex_match(*fileText, std::regex("[A-Za-z0-9+/]+={0,2}")));

    std::string keyHex;
    for (unsigned char c : std::string_view(testing_support::TestKey)) {
        // openssl takes the key in hex, so each character becomes two digits: '0' is 30, 'A' is
        // 41, and 32 characters give 64 digits.
        keyHex += fmt::format("{:02x}", c);
    }
    const auto command =
        fmt::format("openssl enc -d -aes-256-ecb -K {} -base64 -A -in '{}'", keyHex, SavePath().string());
    // Closes the pipe if the test stops early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string decrypted;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
        decrypted.append(buffer, n);
    }
    // Released first, so that pclose runs once, here, where its result can be checked; a missing
    // or failing openssl gives a value other than 0.
    EXPECT_EQ(pclose(pipe.release()), 0);
    EXPECT_EQ(decrypted, LastSavedJson());
    EXPECT_EQ(decrypted, FullRecordJson);
}

TEST(RecordData, CoinsAreCappedAndAnnounced) {
    EventLog log;
    Messenger<int>::AddListener("OnCoinUpdate", &log, &EventLog::Coins);
    RecordData record;
    // The limit works only upwards: 120000 becomes 99999, while -3 stays as it is.
    const std::pair<int, int> cases[] = {{120000, 99999}, {99999, 99999}, {5, 5}, {-3, -3}};
    for (const auto& [set, stored] : cases) {
        record.SetCoinCount(set);
        EXPECT_EQ(record.CoinCount(), stored);
        // Listeners get the value that was stored, not the one asked for.
        EXPECT_EQ(log.events.back(), (std::pair<std::string, int>{"OnCoinUpdate", stored}));
    }
    // log is a local, so the messenger must forget it before the test returns.
    Messenger<int>::RemoveListener("OnCoinUpdate", &log, &EventLog::Coins);
}

TEST(RecordData, UnlockingAddsANameOnceAndMatchesExactly) {
    RecordData record;
    record.UnlockBg("Sea");
    record.UnlockBg("Sea");
    record.UnlockBg("sea");
    // Names match by exact case, so "sea" is a second entry, while the repeated "Sea" adds
    // nothing. Bottles and caps have lists of their own.
    EXPECT_EQ(record.UnlockBgNames(), (std::vector<std::string>{"Sea", "sea"}));
    EXPECT_TRUE(record.IsBgUnlocked("Sea"));
    EXPECT_FALSE(record.IsBgUnlocked("SEA"));
    EXPECT_FALSE(record.IsBottleUnlocked("Sea"));
    EXPECT_FALSE(record.IsCapUnlocked("Sea"));
    // A hand-edited file with a repeated name loads with the name once.
    const auto loaded = IOUtils::DeserializeObject<RecordData>(R"({"UnlockedCapNames":["a","b","a"]})");
    EXPECT_EQ(loaded.UnlockedCapNames(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace corvane

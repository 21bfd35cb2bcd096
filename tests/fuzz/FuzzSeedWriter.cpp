// Writes the seed inputs of the fuzz targets: real save files, preferences files and puzzle
// databases, and a few damaged ones, under <folder>/save, <folder>/prefs and <folder>/database.
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "framework/record/IOUtils.h"
#include "framework/record/RecordData.h"
#include "platform/base/Log.h"
#include "platform/prefs/PreferencesFile.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is flushed and closed when the statement ends and is
// complete before the next seed is written. Binary mode keeps the bytes as given. The folder must
// already exist, because ofstream creates a file but not its parents.
void Write(const fs::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    engine::Log::SetStandardErrorEnabled(false);
    const fs::path save = fs::path(argv[1]) / "save";
    const fs::path prefs = fs::path(argv[1]) / "prefs";
    const fs::path database = fs::path(argv[1]) / "database";
    // The three folders come before the first Write. Folders left by an earlier run are accepted,
    // and their seeds of the same name are overwritten.
    fs::create_directories(save);
    fs::create_directories(prefs);
    fs::create_directories(database);

    using corvane::IOUtils;
    corvane::RecordData record;
    // Written before any setter runs, so this seed is a default-constructed record. The changes
    // below must stay after it.
    Write(save / "new_record.sav", IOUtils::RijndaelEncrypt(IOUtils::SerializeObject(record)));
    record.SetCoinCount(1234);
    record.SetCurLevelIndex(40);
    record.LeftTime = 12.5f;
    record.UnlockBg("Sea");
    record.UnlockBottle("Bottle1");
    record.SetSelectedBgName("Sea");
    record.NormalChallengeRewardGet()[3] = true;
    // Serialized once so that record.sav and record.json carry the same text, one encrypted and
    // one plain. SaveFileFuzz tries each input both as a whole file and as JSON it encrypts
    // itself, so each form gets past one of those two entrances.
    const std::string json = IOUtils::SerializeObject(record);
    Write(save / "record.sav", IOUtils::RijndaelEncrypt(json));
    Write(save / "record.json", json);
    // Well-formed JSON with few keys, a reward list of a single element and a null value, to
    // exercise reading a record that is not complete.
    Write(save / "partial.json", R"({"CoinCount":150000,"NormalChallengeRewardGet":[true],"x":null})");
    Write(save / "null.json", "null");
    Write(save / "garbage.sav", "Zm9vYmFy");

    // One entry for each of int32, float and string, plus an infinite float. JSON has no number
    // for infinity, so this last one makes the formatter and parser agree on some other spelling.
    engine::PreferenceEntries entries{{"settings_IsMusicEnabled", std::int32_t{1}},
                                      {"settings_Volume", 0.5f},
                                      {"settings_LeaveTime", std::string("2024-01-01 08:00:00")},
                                      {"far", std::numeric_limits<float>::infinity()}};
    Write(prefs / "preferences.json", engine::FormatPreferences(entries));
    Write(prefs / "empty.json", engine::FormatPreferences({}));
    // The text stops after a key's colon with three objects still open, so the parser meets the
    // end of input where it needs a value.
    Write(prefs / "broken.json", R"({"version":1,"entries":{"k":{"int":)");

    // One database that passes every rule, with a level of each series and every catalogue.
    Write(database / "small.json", R"({
      "LevelData": [
        {"FullBottleCount": 2, "EmptyBottleCount": 1,
         "BottleData": [{"WaterLayers": [{"Amount": 2, "ColorIndex": 0}, {"Amount": 1, "ColorIndex": 1}, {"Amount": 1, "ColorIndex": 0}]},
                        {"WaterLayers": [{"Amount": 2, "ColorIndex": 1}, {"Amount": 2, "ColorIndex": 0}]}]}
      ],
      "ChallengeLevelData": [
        {"FullBottleCount": 2, "EmptyBottleCount": 1, "restrictType": 0, "time": 60,
         "BottleData": [{"WaterLayers": [{"Amount": 3, "ColorIndex": 0}, {"Amount": 1, "ColorIndex": 1}]},
                        {"WaterLayers": [{"Amount": 3, "ColorIndex": 1}, {"Amount": 1, "ColorIndex": 0}]}]}
      ],
      "NormalChallengeLevelData": [
        {"FullBottleCount": 1, "EmptyBottleCount": 1, "restrictType": 1, "steps": 4, "isNormalChallenge": true,
         "BottleData": [{"WaterLayers": [{"Amount": 2, "ColorIndex": 1}, {"Amount": 2, "ColorIndex": 1}]}]}
      ],
      "Palette": [[1, 0, 0, 1], [0, 0, 1]],
      "CameraSize": [6, 6, 6.5, 7],
      "BottleSize": [90, 320],
      "Skins": [{"Name": "default", "BottleSprite": "skin_0"}, {"Name": "Frost"}],
      "Caps": [{"Name": "default", "DrawMode": 1}],
      "BackGrounds": [{"Name": "default", "DrawMode": 1}, {"Name": "Ocean"}],
      "cashRules": [{"degree": 1, "cash": 30, "logindaylimit": 2, "videonumlimiit": 3, "levellimit": 4}],
      "challengeRewardDatas": [{"RewardType": 0, "RewardIndex": 1}, {"RewardType": 1, "RewardIndex": 2},
                               {"RewardType": 2, "RewardIndex": 1}, {"RewardType": 3, "RewardIndex": 1},
                               {}, {}, {}, {}, {}, {}, {}, {}, {}, {}],
      "challengeRedEnvelope": [1, 2, 1, 2, 1, 1, 8],
      "normalChallengeUnlockLevels": [1],
      "previewImage": ["nc_preview_0"],
      "previewDetailImage": ["nc_preview_detail_0"]
    })");
    // The syntax is valid, so the parser accepts it and the numbers are left to the conversion and
    // the rules. Two bottle counts of 2147483647 overflow a 32-bit int when added, 1e39 and 1e300
    // fit a double but not a float, and the colour index is negative. The two raw strings join
    // into one document.
    Write(
        database / "numbers_out_of_range.json",
        R"({"LevelData": [{"FullBottleCount": 2147483647, "EmptyBottleCount": 2147483647, "steps": 1e308,)"
        R"( "BottleData": [{"WaterLayers": [{"Amount": 1e39, "ColorIndex": -1}]}]}], "CameraSize": [1e300]})");
    return 0;
}

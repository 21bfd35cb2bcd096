// Writes the seed inputs of the fuzz targets: real save files and preferences files, and a few
// damaged ones, under <folder>/save and <folder>/prefs.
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
    fs::create_directories(save);
    fs::create_directories(prefs);

    using corvane::IOUtils;
    corvane::RecordData record;
    Write(save / "new_record.sav", IOUtils::RijndaelEncrypt(IOUtils::SerializeObject(record)));
    record.SetCoinCount(1234);
    record.SetCurLevelIndex(40);
    record.LeftTime = 12.5f;
    record.UnlockBg("Sea");
    record.UnlockBottle("Bottle1");
    record.SetSelectedBgName("Sea");
    record.NormalChallengeRewardGet()[3] = true;
    const std::string json = IOUtils::SerializeObject(record);
    Write(save / "record.sav", IOUtils::RijndaelEncrypt(json));
    Write(save / "record.json", json);
    Write(save / "partial.json", R"({"CoinCount":150000,"NormalChallengeRewardGet":[true],"x":null})");
    Write(save / "null.json", "null");
    Write(save / "garbage.sav", "Zm9vYmFy");

    engine::PreferenceEntries entries{{"settings_IsMusicEnabled", std::int32_t{1}},
                                      {"settings_Volume", 0.5f},
                                      {"settings_LeaveTime", std::string("2024-01-01 08:00:00")},
                                      {"far", std::numeric_limits<float>::infinity()}};
    Write(prefs / "preferences.json", engine::FormatPreferences(entries));
    Write(prefs / "empty.json", engine::FormatPreferences({}));
    Write(prefs / "broken.json", R"({"version":1,"entries":{"k":{"int":)");
    return 0;
}

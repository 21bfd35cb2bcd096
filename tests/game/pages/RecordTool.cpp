// Reads and writes the player's save file, and checks state dumps, for the scenario tests of the
// pages:
//   record_tool write SAVE_FILE 'JSON'   a new record with the given members changed, saved
//   record_tool check SAVE_FILE DUMP     the save decrypts to the record of a state dump (its
//                                        offLineTime may be the stamp of the quit after it)
//   record_tool water START END          no water was made or lost between two dumps of a level,
//                                        and no bottle holds less than nothing or more than it can
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/record/IOUtils.h"
#include "framework/record/RecordData.h"

namespace {

using Json = nlohmann::ordered_json;

int Write(const std::filesystem::path& save, const std::string& changes) {
    Json record = Json(corvane::RecordData{});
    record.merge_patch(Json::parse(changes));
    std::filesystem::create_directories(save.parent_path());
    const auto written = corvane::IOUtils::SaveData(save, record);
    return written ? 0 : 1;
}

int Check(const std::filesystem::path& save, const std::filesystem::path& dumpFile) {
    const auto saved = corvane::IOUtils::ReadData<Json>(save);
    if (!saved) {
        std::fprintf(stderr, "record_tool: %s does not decrypt: %s\n", save.c_str(), saved.error.c_str());
        return 1;
    }
    std::ifstream in(dumpFile);
    const Json dump = Json::parse(in);
    // The game stamps offLineTime when it quits, after the script's last dump: any local-time
    // stamp stands for that moment.
    Json savedRecord = *saved.value;
    const auto stamp = static_cast<std::uint64_t>(savedRecord.value("offLineTime", std::int64_t{0}));
    const bool quitStamp = (stamp >> 62) == 0b10;
    if (quitStamp && dump.at("record").contains("offLineTime")) {
        savedRecord["offLineTime"] = dump.at("record").at("offLineTime");
    }
    if (savedRecord != dump.at("record")) {
        std::fprintf(stderr, "record_tool: the save holds\n%s\nbut the game's record is\n%s\n",
                     saved.value->dump().c_str(), dump.at("record").dump().c_str());
        return 1;
    }
    std::printf("record_tool: %s decrypts to the game's record\n", save.c_str());
    return 0;
}

Json ReadDump(const std::filesystem::path& dumpFile) {
    std::ifstream in(dumpFile);
    return Json::parse(in);
}

std::map<int, double> WaterByColor(const Json& board) {
    std::map<int, double> totals;
    for (const Json& bottle : board.at("bottles")) {
        for (const Json& layer : bottle.at("layers")) {
            totals[layer.at(0).get<int>()] += layer.at(1).get<double>();
        }
    }
    return totals;
}

int CheckWater(const std::filesystem::path& startFile, const std::filesystem::path& endFile) {
    constexpr double Tolerance = 1e-3;
    constexpr double BottleCapacity = 4.0;
    const Json end = ReadDump(endFile).at("board");
    int faults = 0;
    std::map<int, double> expected = WaterByColor(ReadDump(startFile).at("board"));
    std::map<int, double> found = WaterByColor(end);
    for (auto& [color, amount] : found) {
        expected.try_emplace(color, 0.0);
    }
    for (const auto& [color, amount] : expected) {
        if (std::abs(found[color] - amount) > Tolerance) {
            std::fprintf(stderr, "record_tool: colour %d has %.3f units, the level started with %.3f\n",
                         color, found[color], amount);
            ++faults;
        }
    }
    int index = 0;
    for (const Json& bottle : end.at("bottles")) {
        double total = 0.0;
        for (const Json& layer : bottle.at("layers")) {
            const double amount = layer.at(1).get<double>();
            if (amount < -Tolerance) {
                std::fprintf(stderr, "record_tool: bottle %d holds a layer of %.3f units\n", index, amount);
                ++faults;
            }
            total += amount;
        }
        if (total > BottleCapacity + Tolerance) {
            std::fprintf(stderr, "record_tool: bottle %d holds %.3f units\n", index, total);
            ++faults;
        }
        ++index;
    }
    if (faults == 0) {
        std::printf("record_tool: every colour's water is where the level started it, in %d bottles\n",
                    index);
    }
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "write" && argc == 4) {
            return Write(argv[2], argv[3]);
        }
        if (command == "check" && argc == 4) {
            return Check(argv[2], argv[3]);
        }
        if (command == "water" && argc == 4) {
            return CheckWater(argv[2], argv[3]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "record_tool: %s\n", error.what());
        return 1;
    }
    std::fprintf(
        stderr,
        "usage: record_tool write SAVE_FILE JSON | check SAVE_FILE DUMP_FILE | water START_DUMP END_DUMP\n");
    return 2;
}

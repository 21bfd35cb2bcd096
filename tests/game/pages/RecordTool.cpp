// Reads and writes the player's save file for the scenario tests of the pages:
//   record_tool write SAVE_FILE 'JSON'   a new record with the given members changed, saved
//   record_tool check SAVE_FILE DUMP     the save decrypts to the record of a state dump
#include <cstdio>
#include <filesystem>
#include <fstream>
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
    if (*saved.value != dump.at("record")) {
        std::fprintf(stderr, "record_tool: the save holds\n%s\nbut the game's record is\n%s\n",
                     saved.value->dump().c_str(), dump.at("record").dump().c_str());
        return 1;
    }
    std::printf("record_tool: %s decrypts to the game's record\n", save.c_str());
    return 0;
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
    } catch (const std::exception& error) {
        std::fprintf(stderr, "record_tool: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: record_tool write SAVE_FILE JSON | check SAVE_FILE DUMP_FILE\n");
    return 2;
}

#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

#include "framework/record/RecordData.h"

namespace corvane {

// Owner of the player record and its save file "<data folder>/Save/SaveData.sav".
// A save never destroys the last good file: it is written beside it and renamed over it, and the
// file it replaces stays as "SaveData.sav.bak". A file that cannot be read is kept as
// "SaveData.sav.unreadable-<UTC time>" and the backup is tried; only when neither reads does the
// player start over. Main thread only.
class RecordManager {
public:
    static constexpr std::string_view FolderName = "Save";
    static constexpr std::string_view FileName = "SaveData.sav";

    // Builds the path, creates the folder, loads. Once per run at bootstrap; tests call it again
    // after pointing the data folder elsewhere.
    static void Init();
    // Replaces Data() with the file's record, the backup's, or a new record. A loaded record is
    // brought into RecordRanges first, with one warning naming what was changed.
    static void Load();
    // Writes Data() once Init has finished; before that it does nothing. A failed write is
    // logged and leaves the previous file in place; the next Save tries again.
    static void Save();

    // The one live record. The same object for the whole run; before Init it is a new record.
    static RecordData& Data();
    static bool Initted();
    static const std::filesystem::path& FilePath();

    // The record's JSON exactly as Save writes it (the state dump's "record").
    static nlohmann::ordered_json DumpJson();
};

}  // namespace corvane

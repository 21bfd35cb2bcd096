/*
 * Keeps one player record in memory and moves it to and from disk, with the state held in a single
 * Store that the methods share. Init sets the path and then runs Load, which tries the save file,
 * then its backup, and falls back to a default record. A record read from disk passes through
 * BringIntoRange before it becomes the live data. Init has to come first, because Save does
 * nothing until it has finished.
 */
#include "framework/record/RecordManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "framework/record/IOUtils.h"
#include "framework/record/JsonPrivateResolver.h"
#include "framework/record/RecordRanges.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"

namespace corvane {
namespace {

struct Store {
    RecordData data;
    std::filesystem::path filePath;
    bool initted = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::filesystem::path BackupPath() {
    std::filesystem::path backup = TheStore().filePath;
    // Appends to the file name itself, giving SaveData.sav.bak; operator/ would make a child path
    // instead.
    backup += ".bak";
    return backup;
}

// A file that does not read is renamed, never deleted: the player's progress may still be in it.
void SetAside(const std::filesystem::path& path, const std::string& why) {
    if (auto aside = engine::MoveAside(path, ".unreadable")) {
        engine::Log::Warningf("RecordManager: {} cannot be read ({}); kept as {}", path.string(), why,
                              aside->filename().string());
    } else {
        engine::Log::Warningf("RecordManager: {} cannot be read ({}) and cannot be renamed", path.string(),
                              why);
    }
}

// Gives nullopt both for a missing file and for an unreadable one, which SetAside has tried to
// rename by then.
std::optional<RecordData> TryLoad(const std::filesystem::path& path) {
    if (!IOUtils::IsFileExists(path)) {
        return std::nullopt;
    }
    auto result = IOUtils::ReadData<RecordData>(path);
    if (!result) {
        SetAside(path, result.error);
        return std::nullopt;
    }
    return std::move(result.value);
}

// One warning for the whole record, however many of its values were off.
void BringIntoRange(RecordData& record, const std::filesystem::path& path) {
    const auto changes = RecordRanges::BringIntoRange(record);
    if (!changes.empty()) {
        engine::Log::Warningf("RecordManager: {} holds values out of range, brought into range: {}",
                              path.filename().string(), fmt::join(changes, ", "));
    }
}

}  // namespace

void RecordManager::Init() {
    Store& store = TheStore();
    // Cleared first for a repeated Init: until Load has replaced the data, a Save must not write
    // the old record to the new path.
    store.initted = false;
    const auto folder = engine::DataFolder::Path() / FolderName;
    if (!IOUtils::CreateDirectory(folder)) {
        engine::Log::Errorf("RecordManager: cannot create {}", folder.string());
    }
    store.filePath = folder / FileName;
    engine::Log::Info(store.filePath.string());
    Load();
    store.initted = true;
}

void RecordManager::Load() {
    Store& store = TheStore();
    // Asked before TryLoad, which may rename the file; asked afterwards, an unreadable save would
    // look like a first run and the warning below would be skipped.
    const bool hadFile = IOUtils::IsFileExists(store.filePath);
    if (auto record = TryLoad(store.filePath)) {
        BringIntoRange(*record, store.filePath);
        // Assigns into the existing object, so references handed out by Data() stay valid.
        store.data = std::move(*record);
        return;
    }
    const auto backup = BackupPath();
    const bool hadBackup = IOUtils::IsFileExists(backup);
    if (auto record = TryLoad(backup)) {
        engine::Log::Warningf("RecordManager: loaded the backup {}", backup.filename().string());
        BringIntoRange(*record, backup);
        store.data = std::move(*record);
        return;
    }
    if (hadFile || hadBackup) {
        engine::Log::Warning("RecordManager: no readable save; starting with a new record");
    }
    store.data = RecordData();
}

void RecordManager::Save() {
    Store& store = TheStore();
    if (!store.initted) {
        return;
    }
    // The result stays in scope for both branches: a failed write is an error, a written save
    // without its backup only a warning.
    if (auto result = IOUtils::SaveData(store.filePath, store.data); !result) {
        engine::Log::Errorf("RecordManager: save failed, the last saved file is kept: {}", result.error);
    } else if (!result.backupWarning.empty()) {
        engine::Log::Warningf("RecordManager: saved, but no backup was kept: {}", result.backupWarning);
    }
}

RecordData& RecordManager::Data() {
    return TheStore().data;
}

bool RecordManager::Initted() {
    return TheStore().initted;
}

const std::filesystem::path& RecordManager::FilePath() {
    return TheStore().filePath;
}

nlohmann::ordered_json RecordManager::DumpJson() {
    return nlohmann::ordered_json::parse(IOUtils::SerializeObject(Data()));
}

}  // namespace corvane

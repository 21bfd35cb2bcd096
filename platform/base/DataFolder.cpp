/*
 * Holds one process-wide path that Set() fills and Path() hands out, calling Set() itself if
 * nobody has yet.
 */
#include "platform/base/DataFolder.h"

#include <optional>

#include "platform/base/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

void DataFolder::Set(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Errorf("DataFolder: cannot create {}: {}", folder.string(), error.message());
    }
    // Stored even when creation failed, so Path() has a value to dereference afterwards.
    Chosen() = folder;
}

const std::filesystem::path& DataFolder::Path() {
    if (!Chosen()) {
        Set(UserDataFolder());
    }
    return *Chosen();
}

}  // namespace engine

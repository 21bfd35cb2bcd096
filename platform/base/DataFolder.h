#pragma once

#include <filesystem>

namespace engine {

// The persistent data folder: where the save file, the preferences, the log and analytics live.
// Chosen once at start-up: --data-dir, else the user's data folder of this platform.
class DataFolder {
public:
    static void Set(const std::filesystem::path& folder);
    // The folder, created on first use. Defaults to the platform's per-user data folder.
    static const std::filesystem::path& Path();

private:
    static std::filesystem::path UserDataFolder();
};

}  // namespace engine

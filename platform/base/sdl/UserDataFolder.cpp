#include "platform/base/DataFolder.h"

#include <SDL.h>

#include <memory>

namespace engine {

// SDL knows each system's place for an app's own files: ~/.local/share/Velmor/WaterSort/ on
// Linux, the app's internal storage on Android.
std::filesystem::path DataFolder::UserDataFolder() {
    std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Velmor", "WaterSort"), SDL_free);
    if (path) {
        return std::filesystem::path(path.get());
    }
    return std::filesystem::temp_directory_path() / "watersort";
}

}  // namespace engine

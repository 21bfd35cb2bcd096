#include "platform/app/NullDisplay.h"

namespace engine {

// Always refuses, giving a reason that names the file without its folder.
bool NullDisplay::SavePng(const std::filesystem::path& file, std::string& error) {
    error = "nothing is drawn on the null display, so " + file.filename().string() + " cannot be saved";
    return false;
}

}  // namespace engine

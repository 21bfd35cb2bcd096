/*
 * Stores a loaded clip's path, length and back-end data, and works out its name from the path when
 * asked.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string path, double durationSeconds, std::unique_ptr<DeviceData> data)
    : path_(std::move(path)), duration_(durationSeconds), data_(std::move(data)) {}

std::string AudioClip::Name() const {
    return std::filesystem::path(path_).stem().string();
}

}  // namespace engine

#include "platform/audio/AudioClips.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/AssetRoots.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

std::optional<std::filesystem::path> Resolve(std::string_view path) {
    const std::filesystem::path direct{std::string(path)};
    std::error_code error;
    if (std::filesystem::is_regular_file(direct, error)) {
        return direct;
    }
    for (const char* extension : {"", ".wav", ".ogg"}) {
        if (auto found = AssetRoots::Find(std::string(path) + extension)) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto cached = cache.find(path); cached != cache.end()) {
        return cached->second;
    }
    auto file = Resolve(path);
    if (!file) {
        Log::Errorf("[Audio] no clip at '{}'", path);
        return nullptr;
    }
    auto clip = Audio::Device().LoadClip(*file);
    if (clip) {
        cache.emplace(std::string(path), clip);
    }
    return clip;
}

void AudioClips::Clear() {
    Cache().clear();
}

}  // namespace engine

/*
 * Finds clips through the asset source, has the current audio device load them and keeps the
 * results by path. Load looks in the cache first, and Clear empties it.
 */
#include "platform/audio/AudioClips.h"

#include <map>
#include <optional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/AssetSource.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

// std::less<> lets find compare a string_view with the keys without building a string.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

struct FoundClip {
    std::string path;
    std::unique_ptr<AssetReader> file;
};

std::optional<FoundClip> Find(std::string_view path) {
    // The path is tried as given first, then with each extension; the first file that opens wins,
    // so for "Sounds/Click" a .wav hides an .ogg.
    for (const char* extension : {"", ".wav", ".ogg"}) {
        std::string candidate = std::string(path) + extension;
        if (auto file = AssetSource::Current().Open(candidate)) {
            return FoundClip{std::move(candidate), std::move(file)};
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
    std::optional<FoundClip> found = Find(path);
    if (!found) {
        Log::Errorf("[Audio] no clip at '{}'", path);
        return nullptr;
    }
    auto clip = Audio::Device().LoadClip(std::move(found->path), *found->file);
    // Failures are not cached, so a later Load of the same path tries again.
    if (clip) {
        cache.emplace(std::string(path), clip);
    }
    return clip;
}

void AudioClips::Clear() {
    Cache().clear();
}

}  // namespace engine

/*
 * Caches sprites under their path without extension and builds each from a PNG file plus its
 * manifest settings. Prefetch reads the file and hands the decoding to background work; a later
 * Load collects that result, or reads and decodes the file itself, then attaches the settings and
 * stores the sprite. The calls share one function-local state, and settings are looked up in Load,
 * not in Prefetch.
 */
#include "platform/render/SpriteCache.h"

#include "platform/base/AssetSource.h"
#include "platform/base/BackgroundWork.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"
#include "platform/render/PngCodec.h"

#include <future>
#include <map>
#include <set>

namespace engine {
namespace {

// A file read on this thread, decoding on another.
struct Prefetched {
    AssetBytes png;
    // Declared after png so that it is destroyed first, while the bytes the decoding reads still
    // exist.
    std::future<std::optional<PixelImage>> pixels;
};

struct CacheState {
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::set<std::string, std::less<>> reportedMissing;
    // Declared last, so decodings still running are waited for before the rest goes.
    std::map<std::string, Prefetched, std::less<>> prefetched;
};

// The maps have no lock of their own; the background decoding touches only the PNG bytes, not this
// state.
CacheState& State() {
    static CacheState state;
    return state;
}

std::string WithoutExtension(std::string_view path) {
    // Makes "a.png" and "a" share one cache key. The size check leaves a bare ".png" as it is, so
    // a key is not emptied by stripping.
    if (path.size() > 4 && path.substr(path.size() - 4) == ".png") {
        path.remove_suffix(4);
    }
    return std::string(path);
}

// "skin_0" for "Sprites/bottles/skin_0": images are named after their files.
std::string FileStem(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Accepts [x, y] or {"x", "y"}. A missing or mistyped coordinate throws, which SettingsFor
// catches.
glm::vec2 ReadPoint(const nlohmann::ordered_json& json) {
    if (json.is_array()) {
        return {json.at(0).get<float>(), json.at(1).get<float>()};
    }
    return {json.at("x").get<float>(), json.at("y").get<float>()};
}

// The manifest's entry for a sprite: {"path": "Sprites/bottles/skin_0.png", "pivot": {"x", "y"},
// "pixelsPerUnit": 180, "glass": {"interior": {"polygon": [[x, y], ...]}}}. Coordinates are image
// pixels from the top-left corner, y down; the pivot is a fraction of the size from that corner.
const nlohmann::ordered_json* ManifestEntry(const nlohmann::ordered_json& manifest, const std::string& path) {
    auto sprites = manifest.find("sprites");
    if (sprites == manifest.end() || !sprites->is_array()) {
        return nullptr;
    }
    // Cache keys have no extension but manifest paths do, so it is put back for the exact match.
    // If a path is listed twice, the first entry wins.
    std::string file = path + ".png";
    for (const auto& entry : *sprites) {
        if (entry.value("path", std::string()) == file) {
            return &entry;
        }
    }
    return nullptr;
}

// Returns nullptr as soon as one level is absent, which leaves the outline empty and the sprite
// using its whole rectangle.
const nlohmann::ordered_json* InteriorPolygon(const nlohmann::ordered_json& entry) {
    auto glass = entry.find("glass");
    if (glass == entry.end()) {
        return nullptr;
    }
    auto interior = glass->find("interior");
    if (interior == glass->end()) {
        return nullptr;
    }
    auto polygon = interior->find("polygon");
    return polygon == interior->end() ? nullptr : &*polygon;
}

// A missing manifest or an unlisted sprite is normal and quietly gives the defaults; only a
// malformed entry is logged.
SpriteSettings SettingsFor(const std::string& path) {
    SpriteSettings settings;
    auto manifest = ConfigAssets::LoadJson("Sprites/manifest");
    if (!manifest) {
        return settings;
    }
    const nlohmann::ordered_json* entry = ManifestEntry(*manifest, path);
    if (!entry) {
        return settings;
    }
    try {
        if (auto pivot = entry->find("pivot"); pivot != entry->end()) {
            glm::vec2 fromTopLeft = ReadPoint(*pivot);
            // The manifest measures the pivot from the top and SpriteSettings from the bottom, so
            // a y of 0.25 becomes 0.75.
            settings.pivot = {fromTopLeft.x, 1.0f - fromTopLeft.y};
        }
        settings.pixelsPerUnit = entry->value("pixelsPerUnit", settings.pixelsPerUnit);
        if (const nlohmann::ordered_json* polygon = InteriorPolygon(*entry)) {
            for (const auto& point : *polygon) {
                settings.outlinePixels.push_back(ReadPoint(point));
            }
        }
    } catch (const std::exception& error) {
        Log::Errorf("[SpriteCache] manifest entry of '{}' is malformed: {}", path, error.what());
        // Returns fresh defaults, not the half-filled settings: a good pivot followed by a bad
        // polygon point is dropped too.
        return SpriteSettings{};
    }
    return settings;
}

// The image decoded for the path on another thread, or nullptr when none was (or it failed: the
// file is then decoded here again, to log why).
std::shared_ptr<const SpriteImage> TakePrefetched(CacheState& state, const std::string& path) {
    auto found = state.prefetched.find(path);
    if (found == state.prefetched.end()) {
        return nullptr;
    }
    // Moving the entry keeps the PNG buffer at the same address, so a decoding still running can
    // go on reading it after the map entry is erased.
    Prefetched prefetched = std::move(found->second);
    state.prefetched.erase(found);
    // Blocks until the decoding has finished, so a Load soon after Prefetch may wait here. The PNG
    // bytes may be moved into the image only after this.
    std::optional<PixelImage> pixels = prefetched.pixels.get();
    return pixels ? SpriteImage::FromDecodedPng(std::move(*pixels), std::move(prefetched.png), FileStem(path))
                  : nullptr;
}

std::optional<PixelImage> DecodeQuietly(std::span<const std::uint8_t> png) {
    std::string whyNot;
    return TryDecodePngPixels(png, whyNot);
}

}  // namespace

void SpriteCache::Prefetch(std::string_view resourcePath) {
    CacheState& state = State();
    std::string path = WithoutExtension(resourcePath);
    if (state.sprites.contains(path) || state.prefetched.contains(path)) {
        return;
    }
    std::optional<AssetBytes> png = AssetSource::Current().Read(path + ".png");
    if (!png) {
        return;  // Load reports it
    }
    Prefetched prefetched{std::move(*png), {}};
    const std::span<const std::uint8_t> bytes = prefetched.png;  // the vector's buffer moves along
    prefetched.pixels = StartBackgroundWork([bytes] { return DecodeQuietly(bytes); });
    state.prefetched.emplace(std::move(path), std::move(prefetched));
}

std::shared_ptr<const Sprite> SpriteCache::Load(std::string_view resourcePath) {
    CacheState& state = State();
    std::string path = WithoutExtension(resourcePath);
    if (auto found = state.sprites.find(path); found != state.sprites.end()) {
        return found->second;
    }
    std::shared_ptr<const SpriteImage> image = TakePrefetched(state, path);
    if (!image) {
        std::optional<AssetBytes> png = AssetSource::Current().Read(path + ".png");
        image = png ? SpriteImage::DecodePng(std::move(*png), FileStem(path)) : nullptr;
    }
    if (!image) {
        // insert reports true only for a new path, which limits the log to one line. The failure
        // itself is not cached, so a later Load tries the file again.
        if (state.reportedMissing.insert(path).second) {
            Log::Errorf("[SpriteCache] no sprite at '{}'", path);
        }
        return nullptr;
    }
    auto sprite = std::make_shared<const Sprite>(std::move(image), SettingsFor(path));
    state.sprites.emplace(path, sprite);
    return sprite;
}

void SpriteCache::Put(std::string_view resourcePath, std::shared_ptr<const Sprite> sprite) {
    // Uses the same stripped key as Load, so a sprite put under "a.png" is found as "a". Holders
    // of the replaced sprite keep theirs through their own pointer.
    State().sprites.insert_or_assign(WithoutExtension(resourcePath), std::move(sprite));
}

void SpriteCache::Clear() {
    // Sprites still held elsewhere outlive this. Forgetting the reported paths lets a missing file
    // be logged again.
    State().prefetched.clear();
    State().sprites.clear();
    State().reportedMissing.clear();
}

}  // namespace engine

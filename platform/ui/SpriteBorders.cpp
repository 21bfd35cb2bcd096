/*
 * Looks up a sprite's entry in the manifest and converts its border value to slice borders. The
 * sprites section may be an array, searched entry by entry, or an object, searched by key. A
 * missing manifest, section, entry or border gives an empty result, as does a border that cannot
 * be read.
 */
#include "platform/ui/SpriteBorders.h"

#include "platform/base/ConfigAssets.h"

#include <string>

namespace engine {
namespace {

std::string WithoutPng(std::string_view path) {
    // The length test comes first so the subtraction cannot wrap, and it leaves a bare ".png"
    // untouched.
    if (path.size() > 4 && path.substr(path.size() - 4) == ".png") {
        path.remove_suffix(4);
    }
    return std::string(path);
}

bool Names(const nlohmann::ordered_json& entry, const std::string& path) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path serves
    // as the name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (entry.is_object()) {
        if (auto listed = entry.find("path"); listed != entry.end() && listed->is_string()) {
            if (WithoutPng(listed->get<std::string>()) == path) {
                return true;
            }
        }
        // Reached also when a listed path did not match, so an entry can still be found by its
        // file name, which is compared exactly as listed.
        if (auto listed = entry.find("name"); listed != entry.end() && listed->is_string()) {
            return listed->get<std::string>() == name;
        }
    }
    return false;
}

}  // namespace

std::optional<SliceBorders> SliceBordersFromJson(const nlohmann::ordered_json& json) {
    // A value that is not a number makes get or value throw, and the handler below turns that into
    // an empty result.
    try {
        if (json.is_array() && json.size() == 4) {
            return SliceBorders{json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
                                json[3].get<float>()};
        }
        if (json.is_object()) {
            // Sides left out count as 0, so an object with only left set to 8 gives 8, 0, 0, 0.
            return SliceBorders{json.value("left", 0.0f), json.value("bottom", 0.0f),
                                json.value("right", 0.0f), json.value("top", 0.0f)};
        }
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

std::optional<SliceBorders> ManifestSliceBorders(std::string_view spritePath) {
    const auto manifest = ConfigAssets::LoadJson("Sprites/manifest");
    if (!manifest) {
        return std::nullopt;
    }
    const auto sprites = manifest->find("sprites");
    if (sprites == manifest->end()) {
        return std::nullopt;
    }
    const std::string path = WithoutPng(spritePath);
    // Points into manifest, so it must not outlive that local.
    const nlohmann::ordered_json* entry = nullptr;
    if (sprites->is_array()) {
        for (const auto& each : *sprites) {
            if (Names(each, path)) {
                entry = &each;
                break;
            }
        }
    } else if (sprites->is_object()) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        // The order sets the priority: for Sprites/UI/Panel the full path is tried first, then
        // Panel, and only then the same two with .png.
        for (const std::string& key : {path, name, path + ".png", name + ".png"}) {
            if (auto found = sprites->find(key); found != sprites->end()) {
                entry = &*found;
                break;
            }
        }
    }
    // contains answers false for an entry that is not an object, so at is reached only when the
    // key exists.
    if (!entry || !entry->contains("border")) {
        return std::nullopt;
    }
    return SliceBordersFromJson(entry->at("border"));
}

}  // namespace engine

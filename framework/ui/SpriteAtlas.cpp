/*
 * Builds an atlas from one manifest group and serves its sprites by short name. FromManifestGroup
 * stores only names and extensionless paths; the sprite itself is requested from SpriteCache at
 * each GetSprite call. An unreadable manifest gives an atlas that has its group name but no
 * sprites.
 */
#include "framework/ui/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/base/ConfigAssets.h"
#include "platform/render/SpriteCache.h"

namespace corvane {
namespace {

constexpr std::string_view kManifestPath = "Sprites/manifest";

// "Sprites/icons/icon_coin.png" -> "Sprites/icons/icon_coin"
std::string WithoutExtension(std::string path) {
    // A dot counts only when no '/' follows it, so "a.b/icon" stays whole while "a/icon.png"
    // becomes "a/icon".
    if (const auto dot = path.rfind('.');
        dot != std::string::npos && path.find('/', dot) == std::string::npos) {
        path.erase(dot);
    }
    return path;
}

}  // namespace

SpriteAtlas SpriteAtlas::FromManifestGroup(std::string group) {
    SpriteAtlas atlas;
    atlas.group_ = std::move(group);
    const auto manifest = engine::ConfigAssets::LoadJson(kManifestPath);
    if (!manifest || !manifest->contains("sprites") || !(*manifest)["sprites"].is_array()) {
        return atlas;
    }
    for (const auto& sprite : (*manifest)["sprites"]) {
        if (sprite.value("group", std::string()) == atlas.group_) {
            // emplace keeps the first entry for a name; later duplicates within the group are
            // ignored.
            atlas.pathsByName_.emplace(sprite.value("name", std::string()),
                                       WithoutExtension(sprite.value("path", std::string())));
        }
    }
    return atlas;
}

bool SpriteAtlas::Contains(std::string_view spriteName) const {
    return pathsByName_.find(spriteName) != pathsByName_.end();
}

std::shared_ptr<const engine::Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const auto found = pathsByName_.find(spriteName);
    return found == pathsByName_.end() ? nullptr : engine::SpriteCache::Load(found->second);
}

}  // namespace corvane

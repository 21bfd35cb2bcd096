#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace corvane {

// One group of the generated sprites ("ui", "icons", ...) as listed in the sprite manifest: the
// pages look sprites up by their short name ("icon_coin") rather than by path.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    // The manifest's sprites of that group; none when the manifest lacks it.
    static SpriteAtlas FromManifestGroup(std::string group);

    const std::string& Group() const { return group_; }
    bool Contains(std::string_view spriteName) const;
    // nullptr when the atlas has no sprite of that name.
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view spriteName) const;

private:
    std::string group_;
    std::map<std::string, std::string, std::less<>> pathsByName_;
};

}  // namespace corvane

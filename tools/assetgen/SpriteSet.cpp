/*
 * Keeps generated sprites in insertion order and finds them by name with a linear scan; a repeated
 * or unknown name throws logic_error.
 */
#include "tools/assetgen/SpriteSet.h"

#include <stdexcept>

namespace assetgen {

Sprite& SpriteSet::Add(std::string group, std::string name, Canvas canvas) {
    for (const Sprite& sprite : sprites_) {
        if (sprite.name == name) {
            throw std::logic_error("sprite generated twice: " + name);
        }
    }
    sprites_.push_back(
        Sprite{std::move(group), std::move(name), std::move(canvas), {0.5f, 0.5f}, {}, {}, {}, false});
    // The reference lasts only until the next Add, because growing the vector may move its
    // sprites.
    return sprites_.back();
}

const Sprite& SpriteSet::Get(const std::string& name) const {
    for (const Sprite& sprite : sprites_) {
        if (sprite.name == name) {
            return sprite;
        }
    }
    throw std::logic_error("no sprite named " + name);
}

}  // namespace assetgen

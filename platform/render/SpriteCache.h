#pragma once

#include "platform/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Sprites by resource path ("Sprites/bottles/skin_0", the ".png" is optional), read once from the
// asset roots and kept for the run. Pivot, pixels per unit and the glass interior (the outline)
// come from the sprite manifest ("Sprites/manifest", written by the asset generator) when it lists
// the sprite, else the defaults of SpriteSettings.
class SpriteCache {
public:
    // nullptr (logged once per path) when there is no such image.
    static std::shared_ptr<const Sprite> Load(std::string_view resourcePath);

    // Starts decoding the image at the path on another thread, for a scene about to show it: its
    // Load then takes the decoded pixels instead of decoding them itself. Nothing is started for
    // a sprite that is loaded or on its way already, or that has no file.
    static void Prefetch(std::string_view resourcePath);

    // Registers a sprite made in code under a path, replacing what was cached there.
    static void Put(std::string_view resourcePath, std::shared_ptr<const Sprite> sprite);

    // Forgets every sprite (tests that swap asset roots).
    static void Clear();
};

}  // namespace engine

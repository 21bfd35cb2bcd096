#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Widths of the fixed edges of a 9-sliced sprite, in pixels.
struct SliceBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

struct Sprite {
    std::string group;
    std::string name;
    Canvas canvas;
    // Fractions of the size from the top-left corner.
    Vec2 pivot{0.5f, 0.5f};
    std::optional<float> pixelsPerUnit;
    std::optional<SliceBorder> border;
    // Further facts the renderer needs about this sprite (the glass interior of a bottle skin).
    nlohmann::ordered_json extra;
    // Large soft gradients get an ordered dither so they do not band on phones.
    bool dither = false;

    std::string Path() const { return "Sprites/" + group + "/" + name + ".png"; }
};

// Every sprite of the game, in the order they are generated and listed.
class SpriteSet {
public:
    Sprite& Add(std::string group, std::string name, Canvas canvas);
    const Sprite& Get(const std::string& name) const;
    const std::vector<Sprite>& All() const { return sprites_; }

private:
    std::vector<Sprite> sprites_;
};

}  // namespace assetgen

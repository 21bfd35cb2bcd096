#pragma once

#include "platform/ui/SpriteSlicing.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

// The nine-slice borders the sprite manifest ("Sprites/manifest", written by the asset
// generator) gives a sprite, looked up by resource path ("Sprites/UI/Panel", ".png" optional)
// or by file name; nothing when it lists none.
std::optional<SliceBorders> ManifestSliceBorders(std::string_view spritePath);

// {"left":..,"bottom":..,"right":..,"top":..} or [left, bottom, right, top].
std::optional<SliceBorders> SliceBordersFromJson(const nlohmann::ordered_json& json);

}  // namespace engine

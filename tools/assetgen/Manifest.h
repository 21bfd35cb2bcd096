#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/SpriteSet.h"
#include "tools/assetgen/Synth.h"

namespace assetgen {

// Sprites/manifest.json: every sprite with its file, size, pivot and, where they apply, the
// pixels-per-unit of world sprites, the 9-slice border and the glass interior of bottle skins.
nlohmann::ordered_json SpriteManifest(const SpriteSet& sprites);
// Audio/manifest.json: every clip with its file and length.
nlohmann::ordered_json AudioManifest(const std::vector<NamedClip>& clips);

}  // namespace assetgen

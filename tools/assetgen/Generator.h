#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/SpriteSet.h"
#include "tools/assetgen/Synth.h"

namespace assetgen {

// Every sprite; the previews of the normal-challenge levels only when the puzzle database is given.
SpriteSet BuildSprites(const nlohmann::json* puzzleDatabase);
std::vector<NamedClip> BuildClips();

struct WrittenAssets {
    std::size_t spriteCount = 0;
    std::size_t clipCount = 0;
    std::uintmax_t bytes = 0;
};

// Writes Sprites/ and Audio/ with their manifests under `resourcesRoot` (the folder that plays the
// part of assets/Resources).
WrittenAssets WriteAssets(const SpriteSet& sprites, const std::vector<NamedClip>& clips,
                          const std::filesystem::path& resourcesRoot);

}  // namespace assetgen

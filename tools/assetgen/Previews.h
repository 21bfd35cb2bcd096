#pragma once

#include <nlohmann/json.hpp>

#include "tools/assetgen/SpriteSet.h"

namespace assetgen {

// Pictures of the normal-challenge levels for the series' pages, drawn from the puzzle database
// (its "NormalChallengeLevelData" and "Palette"): "nc_preview_<i>", a card of level i's board as
// it starts, and "nc_preview_detail_<i>", the same board larger. Needs "skin_0" and "bg_0" first.
// A database without those members is an error, not a set of missing pictures.
void AddChallengePreviews(SpriteSet& sprites, const nlohmann::json& database);

}  // namespace assetgen

#pragma once

#include "game/board/PuzzleDatabase.h"

namespace levelgen {

// Skins, caps, backgrounds, cash rules, challenge rewards and the normal-challenge tables. Sprites
// are named for the asset generator: "skin_3", "skin_3_water", "skin_3_shop", "cap_3",
// "cap_3_shop", "bg_3", "bg_3_shop", "nc_preview_3", "nc_preview_detail_3".
void FillCatalogues(game::PuzzleDatabase& database, int normalChallengeLevels);

}  // namespace levelgen

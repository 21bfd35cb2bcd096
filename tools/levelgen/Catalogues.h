#pragma once

#include "game/board/model/PuzzleDatabase.h"

namespace levelgen {

// Skins, caps, backgrounds, cash rules, challenge rewards and the normal-challenge tables. Sprites
// carry the names the asset generator gives them: "skin_3" with the shared "water_mask",
// "shop_skin_3", "cap_3", "shop_cap_3", "bg_3", "shop_bg_3", "nc_preview_3",
// "nc_preview_detail_3".
void FillCatalogues(game::PuzzleDatabase& database, int normalChallengeLevels);

}  // namespace levelgen

#pragma once

#include "tools/assetgen/SpriteSet.h"

namespace assetgen {

// Full-screen backgrounds "bg_0".."bg_5" (432 x 768, the reference layout).
void AddBackgrounds(SpriteSet& sprites);
// Shop pictures "shop_bg_0".."shop_bg_5"; needs the backgrounds first.
void AddBackgroundShopPictures(SpriteSet& sprites);
// The game logo and the splash background of the start-up screen.
void AddBrandSprites(SpriteSet& sprites);

}  // namespace assetgen

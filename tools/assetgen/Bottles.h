#pragma once

#include "tools/assetgen/SpriteSet.h"

namespace assetgen {

// Glass skins "skin_0".."skin_5", the floor shadow under a bottle, the water mask, the
// water-surface wave and the pouring stream.
void AddBottleSprites(SpriteSet& sprites);
// Caps "cap_0".."cap_5".
void AddCapSprites(SpriteSet& sprites);
// Shop pictures of the skins and caps; needs the skins and caps first.
void AddBottleShopPictures(SpriteSet& sprites);

}  // namespace assetgen

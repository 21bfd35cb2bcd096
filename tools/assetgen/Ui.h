#pragma once

#include "tools/assetgen/SpriteSet.h"

namespace assetgen {

// Page panels, buttons, tabs, shop slots, switches, bars and other pieces of the interface.
void AddUiSprites(SpriteSet& sprites);

}  // namespace assetgen

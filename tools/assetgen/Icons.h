#pragma once

#include "tools/assetgen/SpriteSet.h"

namespace assetgen {

// 96 x 96 icons "icon_<what>": white glyphs for coloured buttons (undo, reset, skip, ...) and
// full-colour pictures (coin, red envelope, gift, lock, ...).
void AddIcons(SpriteSet& sprites);

}  // namespace assetgen

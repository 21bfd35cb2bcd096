#pragma once

#include "tools/assetgen/SpriteSet.h"

namespace assetgen {

// White particle sprites, tinted by the effects: bubble, star, sparkle, glow, ring, confetti, drop.
void AddEffectSprites(SpriteSet& sprites);
// The pointing hand of the first-level guide.
void AddGuideHand(SpriteSet& sprites);

}  // namespace assetgen

#pragma once

#include <vector>

#include "tools/assetgen/Synth.h"

namespace assetgen {

// Every one-shot sound: click, pour_0..pour_3, fillup, victory, popup, refusal, equip, open, close,
// random, random_result and withdraw.
std::vector<NamedClip> BuildSoundEffects();

}  // namespace assetgen

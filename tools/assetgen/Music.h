#pragma once

#include <vector>

#include "tools/assetgen/Synth.h"

namespace assetgen {

// The two background tracks "music_0" and "music_1": gentle tunes that loop seamlessly.
std::vector<NamedClip> BuildMusic();

}  // namespace assetgen

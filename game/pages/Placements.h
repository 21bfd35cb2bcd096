#pragma once

#include "framework/services/ads/AdPlacements.h"

namespace game {

// The ad placements the pages ask for. Without the assets every placement is its own name, as
// in a new asset, so a page never asks with an empty id by accident.
namespace Placements {
const corvane::AdSceneConfig& Scene();
const corvane::AdKeyConfig& Key();
}  // namespace Placements

}  // namespace game

#pragma once

#include "tools/assetgen/SpriteSet.h"

namespace assetgen {

// Every sprite scaled into a cell of a grid on a neutral grey, for judging the art at a glance.
// `group` limits the sheet to one sprite group when not empty.
Canvas BuildContactSheet(const SpriteSet& sprites, int cellSize, const std::string& group);

}  // namespace assetgen

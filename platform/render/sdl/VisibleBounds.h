#pragma once

#include "platform/render/Pixels.h"

#include <SDL.h>

namespace engine {

// A blended copy leaves the pixels under fully transparent texels as they were, so a copy at
// the texture's own size draws only the rectangle around its visible texels: rows and columns
// of nothing at the edges (around a bottle, a caption) cost the software renderer as much as
// visible ones.

// The smallest rectangle holding every texel that is not fully transparent; 0 x 0 when none is.
SDL_Rect VisibleBounds(const PixelView& pixels);

// Cuts a copy of `source` (texture texels) onto `shown` (target pixels, the same size) down to
// the texels inside `visible`; false when none is left to draw.
bool CropToVisible(const SDL_Rect& visible, SDL_Rect& source, SDL_Rect& shown);

}  // namespace engine

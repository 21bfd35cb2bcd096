#pragma once

#include "platform/render/DrawTypes.h"
#include "platform/render/Pixels.h"

#include <optional>

namespace engine {

// What a block of Rgba32 pixels holds, so that drawing can skip what shows nothing, copy what
// needs no blending and fill what is one colour.
struct PixelLook {
    bool transparent = false;   // every pixel has alpha 0 (or there are none): nothing to draw
    bool opaque = false;        // every pixel has alpha 255: nothing to blend
    std::optional<Rgba8> flat;  // every pixel is this colour: a filled rectangle
};

// Read in one pass over every pixel, which the compiler turns into vector code (it runs over a
// full-screen image the first time one is drawn). Pixels in another format read as nothing known.
PixelLook ReadPixelLook(const PixelView& pixels);

}  // namespace engine

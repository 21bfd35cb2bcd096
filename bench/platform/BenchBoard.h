#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

#include <vector>

namespace bench {

// Fourteen bottles in two rows of seven, as the board lays out its largest level at 1080 x 1920:
// a camera, glass, four layers of water, bubbles under a mask that follows the water height,
// and on the two pouring bottles a wave clipped to the glass. Objects live in the current
// runtime (see FreshRuntime).
class BenchBoard {
public:
    BenchBoard();

    // What the bottles do each frame: the pouring ones tilt further and their heights follow.
    void Step(float phase);

private:
    struct Bottle {
        engine::SceneObject* root;
        engine::SpriteRenderer* water;
        bool pouring;
    };
    std::vector<Bottle> bottles_;
};

}  // namespace bench

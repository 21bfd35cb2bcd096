#include "platform/core/SceneLoad.h"

#include <algorithm>

namespace engine {
namespace {
// Three frames to reach the held point: long enough for a loading bar to move, short enough
// that a splash's own minimum time decides when the game appears.
constexpr float kProgressPerFrame = 0.3f;
}  // namespace

bool SceneLoad::AdvanceOneFrame() {
    if (done_) {
        return false;
    }
    if (progress_ < kHeldProgress) {
        progress_ = std::min(kHeldProgress, progress_ + kProgressPerFrame);
        return false;
    }
    return activationAllowed_;
}

void SceneLoad::MarkDone(bool failed) {
    done_ = true;
    failed_ = failed;
    if (!failed) {
        progress_ = 1;
    }
}

}  // namespace engine

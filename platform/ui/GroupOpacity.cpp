/*
 * Keeps a group's opacity within 0..1, so 1.3 is stored as 1.
 */
#include "platform/ui/GroupOpacity.h"

#include <algorithm>

namespace engine {

void GroupOpacity::SetOpacity(float opacity) {
    opacity_ = std::clamp(opacity, 0.0f, 1.0f);
}

}  // namespace engine

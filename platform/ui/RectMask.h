#pragma once

#include "platform/core/Component.h"

namespace engine {

// Clips what its object's children draw (and where they take taps) to the object's rectangle, as
// a scroll view does: a shine sweeping over a button stays on the button.
class RectMask : public Component {};

}  // namespace engine

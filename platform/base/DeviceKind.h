#pragma once

namespace engine {

// Whether the game runs on a phone (Android or iOS), where the device services behind the
// bridge (the vibrator, the SDK) are real.
bool IsMobileDevice();

}  // namespace engine

#pragma once

#include <functional>

#include "platform/app/RunLoop.h"

namespace engine {

// Runs the loop's frames the way the device schedules them. On Linux a blocking loop that
// returns the exit status once the run ends (linux/FrameHost.cpp). In the browser each frame is
// one animation callback of the page, and the call does not come back: the page lives on
// (web/FrameHost.cpp). Either way `onEnd` is called once with the exit status when the run ends.
int RunFrames(RunLoop& loop, std::function<void(int status)> onEnd);

}  // namespace engine

/*
 * Blocks until the loop ends, then passes its status to onEnd.
 */
#include "platform/app/FrameHost.h"

namespace engine {

int RunFrames(RunLoop& loop, std::function<void(int status)> onEnd) {
    const int status = loop.Run();
    onEnd(status);
    return status;
}

}  // namespace engine

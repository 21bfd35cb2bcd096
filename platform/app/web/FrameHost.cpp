#include "platform/app/FrameHost.h"

#include <emscripten.h>

#include <memory>

namespace engine {
namespace {

struct FrameHost {
    RunLoop& loop;
    std::function<void(int status)> onEnd;
};

void StepFrame(void* argument) {
    auto* host = static_cast<FrameHost*>(argument);
    if (host->loop.Step()) {
        return;
    }
    emscripten_cancel_main_loop();
    const int status = host->loop.Finish();
    host->onEnd(status);
    EM_ASM(
        {
            if (Module.watersortRunEnded)
                Module.watersortRunEnded($0);
        },
        status);
}

}  // namespace

int RunFrames(RunLoop& loop, std::function<void(int status)> onEnd) {
    // The browser calls StepFrame before each repaint (frame rate 0: its animation frames). The
    // call below does not return (the caller's stack and everything on it stays as it is), so
    // the loop and the objects it drives live on as long as the page.
    static std::unique_ptr<FrameHost> host;
    host = std::make_unique<FrameHost>(FrameHost{loop, std::move(onEnd)});
    emscripten_set_main_loop_arg(StepFrame, host.get(), 0, 1);
    return 0;
}

}  // namespace engine

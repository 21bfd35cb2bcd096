#include "platform/app/FramePacer.h"

#include <algorithm>
#include <utility>

namespace engine {

RealTimePacer::RealTimePacer(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}

double RealTimePacer::NextFrameDelta() {
    double now = clock_();
    // The first frame has no predecessor; it counts as one nominal frame.
    double delta = lastFrameStart_ < 0.0 ? 1.0 / 60.0 : now - lastFrameStart_;
    lastFrameStart_ = now;
    return std::clamp(delta, 0.0, kMaxDeltaSeconds);
}

void RealTimePacer::WaitForNextFrame(int targetFramesPerSecond) {
    if (targetFramesPerSecond <= 0) {
        nextDeadline_ = -1.0;
        return;  // no cap: as fast as vsync allows
    }
    double period = 1.0 / targetFramesPerSecond;
    double now = clock_();
    double frameStart = lastFrameStart_ < 0.0 ? now : lastFrameStart_;
    // Deadlines advance by whole periods so sleep overshoot does not add up; once a frame has
    // run long past its slot, the schedule restarts from that frame instead of rushing after it.
    if (nextDeadline_ < 0.0 || nextDeadline_ + period < now) {
        nextDeadline_ = frameStart + period;
    } else {
        nextDeadline_ += period;
    }
    if (double remaining = nextDeadline_ - now; remaining > 0.0) {
        sleep_(remaining);
    }
}

}  // namespace engine

#include "platform/app/FramePacer.h"

#include <SDL_timer.h>

namespace engine {

// SDL's performance counter is the steadiest clock each system has; SDL_Delay its sleep.
RealTimePacer::RealTimePacer()
    : RealTimePacer(
          [] {
              return static_cast<double>(SDL_GetPerformanceCounter()) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
          },
          [](double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000.0)); }) {}

}  // namespace engine

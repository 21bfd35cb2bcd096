#pragma once

#include "platform/time/LocalDateTime.h"

namespace engine {

// The device's local date and time. The one place the system clock is read, once, for the
// default start; from then on it advances with the engine's real time, so `--now` and tests can
// pin it and headless runs stay reproducible.
class DeviceClock {
public:
    static LocalDateTime Now();
    static LocalDateTime Today() { return Now().Date(); }

    // From now on Now() is `at` plus the real time elapsed since this call.
    static void Set(LocalDateTime at);
    // Forget any set point: the next Now() reads the system's local time again.
    static void Unset();
};

}  // namespace engine

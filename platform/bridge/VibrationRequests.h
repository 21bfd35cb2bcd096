#pragma once

#include <cstdint>

namespace engine {

// Every haptic tick the game asks for in this run, whether or not the device then vibrates (off a
// phone, or with vibration switched off, it does not). The desktop host shows both counts in its
// dump, so tests see that the board's taps ask for a tick.
class VibrationRequests {
public:
    static void Note(bool vibrated);
    static std::int64_t Requested();
    static std::int64_t Vibrated();
    static void Reset();
};

}  // namespace engine

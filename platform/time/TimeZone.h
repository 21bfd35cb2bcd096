#pragma once

#include <cstdint>

#include "platform/time/LocalDateTime.h"

namespace engine {

// The device's time zone, for the few stored forms that keep a moment in UTC. Everything else in
// the game counts in local wall-clock time (LocalDateTime).
class TimeZone {
public:
    // Seconds east of UTC in force at this local time (daylight saving included). A wall-clock
    // time skipped or repeated by a clock change takes the offset the C library picks.
    static std::int64_t UtcOffsetAtLocal(LocalDateTime local);
    // Seconds east of UTC in force at this UTC moment (seconds since 1970-01-01 00:00:00 UTC).
    static std::int64_t UtcOffsetAtUtc(std::int64_t utcSeconds);

    static std::int64_t ToUtcSeconds(LocalDateTime local) {
        return local.SecondsSinceEpoch() - UtcOffsetAtLocal(local);
    }
    static LocalDateTime FromUtcSeconds(std::int64_t utcSeconds) {
        return LocalDateTime::FromSecondsSinceEpoch(utcSeconds + UtcOffsetAtUtc(utcSeconds));
    }
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "platform/time/LocalDateTime.h"

namespace engine {

// The 64-bit binary date-time that saves of every build of the game share: a count of 100 ns
// ticks since 0001-01-01 00:00:00 in bits 0-61 and the kind in bits 62-63. A local time (bit 63
// set, bit 62 clear) holds its moment in UTC, so a save read in another time zone still means
// the same instant; a UTC time (bit 62) holds UTC ticks too; a value without either bit holds
// wall-clock ticks of no particular zone. 0 is the first tick of year 1.
class BinaryDateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    // Seconds from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kEpochSeconds = 62'135'596'800;

    // The local-kind binary form of this local time, through the device's time zone.
    static std::int64_t FromLocal(LocalDateTime local);
    // Wall-clock ticks (local time) of a binary date-time of any kind, keeping its sub-second part.
    static std::int64_t ToLocalTicks(std::int64_t binary);
    // The same, to the second (toward the past).
    static LocalDateTime ToLocal(std::int64_t binary);

    static std::int64_t LocalTicksOf(LocalDateTime local) {
        return (local.SecondsSinceEpoch() + kEpochSeconds) * kTicksPerSecond;
    }
};

}  // namespace engine

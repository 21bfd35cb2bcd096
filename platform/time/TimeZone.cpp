/*
 * Gets offsets from the C library, first turning a local time into a UTC moment with mktime so
 * that both lookups end in localtime_r.
 */
#include "platform/time/TimeZone.h"

#include <ctime>

namespace engine {

std::int64_t TimeZone::UtcOffsetAtLocal(LocalDateTime local) {
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    parts.tm_year = local.Year() - 1900;
    parts.tm_mon = local.Month() - 1;
    parts.tm_mday = local.Day();
    parts.tm_hour = local.Hour();
    parts.tm_min = local.Minute();
    parts.tm_sec = local.Second();
    parts.tm_isdst = -1;  // let the zone's rules decide
    const std::time_t moment = std::mktime(&parts);
    // When mktime fails the offset is 0, so the time is treated as UTC.
    if (moment == static_cast<std::time_t>(-1)) {
        return 0;
    }
    return UtcOffsetAtUtc(static_cast<std::int64_t>(moment));
}

std::int64_t TimeZone::UtcOffsetAtUtc(std::int64_t utcSeconds) {
    const auto moment = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&moment, &local)) {
        return 0;
    }
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// One notification as it was asked for: its texts and when, as a number of days after the day
// it is sent on and a local time of day. Kept so that the same notifications can be sent again.
struct NotificationInfo {
    std::string title;
    std::string text;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
};

}  // namespace corvane

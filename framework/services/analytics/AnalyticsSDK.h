#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// The back-end a custom analytics event is meant for. The publisher's SDK forwards Default and
// Tobrin events; the others are separate services it does not reach.
enum class AnalyticsSDK : std::int32_t {
    Default = 0,
    Tobrin = 1,
    Umeng = 2,
    AppsFlyer = 3,
    Firebase = 4,
    All = 5
};

// "Default", "Tobrin", ... ; the number as text for a value outside the enumeration.
std::string AnalyticsSDKName(AnalyticsSDK sdk);

}  // namespace corvane

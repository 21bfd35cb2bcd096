/*
 * Turns an analytics back-end value into text, as the log lines need it.
 */
#include "framework/services/analytics/AnalyticsSDK.h"

#include <array>
#include <string>

namespace corvane {

std::string AnalyticsSDKName(AnalyticsSDK sdk) {
    // Indexed by the enumerator's value, so the names must stay in the enumeration's order: 3
    // gives "AppsFlyer", while 7 gives "7".
    constexpr std::array<std::string_view, 6> kNames{"Default",   "Tobrin",   "Umeng",
                                                     "AppsFlyer", "Firebase", "All"};
    const auto index = static_cast<std::int32_t>(sdk);
    if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) {
        return std::to_string(index);
    }
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

}  // namespace corvane

#include "framework/core/BuildConfig.h"

namespace corvane {

void from_json(const nlohmann::ordered_json& json, BuildConfig& config) {
    const BuildConfig defaults;
    config.IsGMEnabled = json.value("IsGMEnabled", defaults.IsGMEnabled);
    config.AdDebug = json.value("AdDebug", defaults.AdDebug);
    config.AnalyticsDebug = json.value("AnalyticsDebug", defaults.AnalyticsDebug);
}

}  // namespace corvane

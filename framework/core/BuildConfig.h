#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace corvane {

// Build switches. The shipped asset keeps all three off; testers' builds switch them on.
struct BuildConfig {
    static constexpr std::string_view kTypeName = "BuildConfig";

    // The debug console and the command sections that managers add to it.
    bool IsGMEnabled = false;
    // The ad and analytics debug texts of the console.
    bool AdDebug = true;
    bool AnalyticsDebug = true;
};

// Members missing from the asset keep the defaults of a new asset.
void from_json(const nlohmann::ordered_json& json, BuildConfig& config);

}  // namespace corvane

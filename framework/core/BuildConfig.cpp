/*
 * Fills a BuildConfig from JSON through a table of keys and members; a new switch needs an entry
 * there to be read.
 */
#include "framework/core/BuildConfig.h"

#include "platform/base/JsonFields.h"

namespace corvane {
namespace {

constexpr engine::JsonFieldList kBuildConfigFields{
    engine::JsonField{"IsGMEnabled", &BuildConfig::IsGMEnabled},
    engine::JsonField{"AdDebug", &BuildConfig::AdDebug},
    engine::JsonField{"AnalyticsDebug", &BuildConfig::AnalyticsDebug}};

}  // namespace

void from_json(const nlohmann::ordered_json& json, BuildConfig& config) {
    kBuildConfigFields.Read(json, config);
}

}  // namespace corvane

/*
 * Writes each analytics event as one info line in the log, built from the arguments of the call.
 * The level, reward-button and user events print their values in the order received, while the
 * three custom-event overloads put the SDK's name first. No method here depends on an earlier
 * call, so events may come in any order.
 */
#include "framework/services/analytics/AnalyticsDummyHandler.h"

#include "framework/record/IOUtils.h"
#include "platform/base/Log.h"

namespace corvane {

void AnalyticsDummyHandler::OnLevelStart(std::string_view levelId, std::string_view scene) {
    engine::Log::Infof("OnLevelStart {} {}", levelId, scene);
}

void AnalyticsDummyHandler::OnLevelGiveUp(std::string_view levelId, std::string_view scene) {
    engine::Log::Infof("OnLevelGiveUp {} {}", levelId, scene);
}

void AnalyticsDummyHandler::OnLevelWin(std::string_view levelId, std::string_view scene) {
    engine::Log::Infof("OnLevelWin {} {}", levelId, scene);
}

void AnalyticsDummyHandler::OnRVButtonShow(std::string_view sceneId) {
    engine::Log::Infof("OnRVButtonShow {}", sceneId);
}

void AnalyticsDummyHandler::OnRVButtonClick(std::string_view sceneId) {
    engine::Log::Infof("OnRVButtonClick {}", sceneId);
}

void AnalyticsDummyHandler::OnUserLv(std::int32_t lv) {
    engine::Log::Infof("OnUserLv {}", lv);
}

// The second argument is left out of the line, unlike in the other level events.
void AnalyticsDummyHandler::OnUnlockLevel(std::string_view levelId, std::string_view) {
    engine::Log::Infof("OnUnlockLevel {}", levelId);
}

void AnalyticsDummyHandler::OnLevelFailed(std::string_view levelId, std::string_view scene) {
    engine::Log::Infof("OnLevelFailed {} {}", levelId, scene);
}

void AnalyticsDummyHandler::OnCustomEvent(std::string_view eventId, AnalyticsSDK sdk) {
    engine::Log::Infof("OnCustomEvent {} {}", AnalyticsSDKName(sdk), eventId);
}

// The labels are printed even for an empty key or value, so a blank one still shows in the log.
void AnalyticsDummyHandler::OnCustomEvent(std::string_view eventId, std::string_view key,
                                          std::string_view value, AnalyticsSDK sdk) {
    engine::Log::Infof("OnCustomEvent {} eventId: {}    Key: {}    Value: {}", AnalyticsSDKName(sdk), eventId,
                       key, value);
}

void AnalyticsDummyHandler::OnCustomEvent(std::string_view eventId, const StringDictionary& param,
                                          AnalyticsSDK sdk) {
    // The parameters are turned into JSON so that the whole set fits in one log entry.
    // ordered_json keeps keys in the order they are inserted instead of sorting them.
    engine::Log::Infof("OnCustomEvent {} eventId: {} {}", AnalyticsSDKName(sdk), eventId,
                       IOUtils::SerializeObject(nlohmann::ordered_json(param)));
}

}  // namespace corvane

/*
 * Writes analytics calls to the log and passes level and custom events on to static methods of the
 * host activity's Java class. Init looks that class up and must run before any call that reaches
 * Java; AnalyticsManager does this right after binding the handler. Event parameters are first
 * turned into a Java HashMap by AndroidUtils::ToAndroidMap. Reward-button and user-level calls end
 * at the log, and Signin does nothing.
 */
#include "framework/services/analytics/AnalyticsTobrinAndroidHandler.h"

#include "framework/record/IOUtils.h"
#include "framework/services/android/AndroidUtils.h"
#include "framework/services/android/MainActivity.h"
#include "platform/base/Log.h"

namespace corvane {
namespace {

// False for All as well as for Umeng, AppsFlyer and Firebase, so the overloads with parameters do
// not send an event meant for All.
bool ReachesSdk(AnalyticsSDK sdk) {
    return sdk == AnalyticsSDK::Default || sdk == AnalyticsSDK::Tobrin;
}

}  // namespace

void AnalyticsTobrinAndroidHandler::Init() {
    mainActivity = engine::JavaClass::ForName(kMainActivityClassName);
}

// Nothing is sent or logged for a sign-in; AnalyticsManager still keeps the report for its dump.
void AnalyticsTobrinAndroidHandler::Signin(std::int32_t) {}

void AnalyticsTobrinAndroidHandler::OnLevelStart(std::string_view levelId, std::string_view scene) {
    engine::Log::Infof("OnLevelStart {} {}", levelId, scene);
    mainActivity.CallStatic("OnLevelStart", {levelId, scene});
}

void AnalyticsTobrinAndroidHandler::OnLevelGiveUp(std::string_view levelId, std::string_view scene) {
    engine::Log::Infof("OnLevelGiveUp {} {}", levelId, scene);
    // Java gets only the level id; the scene is in the log line alone.
    mainActivity.CallStatic("OnLevelGiveUp", {levelId});
}

void AnalyticsTobrinAndroidHandler::OnLevelWin(std::string_view levelId, std::string_view scene) {
    engine::Log::Infof("OnLevelWin {} {}", levelId, scene);
    // A win goes out under the Java name OnLevelFinish, so the string must not be changed to match
    // this method's name.
    mainActivity.CallStatic("OnLevelFinish", {levelId});
}

void AnalyticsTobrinAndroidHandler::OnRVButtonShow(std::string_view sceneId) {
    engine::Log::Infof("OnRVButtonShow {}", sceneId);
}

void AnalyticsTobrinAndroidHandler::OnRVButtonClick(std::string_view sceneId) {
    engine::Log::Infof("OnRVButtonClick {}", sceneId);
}

void AnalyticsTobrinAndroidHandler::OnUserLv(std::int32_t lv) {
    engine::Log::Infof("OnUserLv {}", lv);
}

void AnalyticsTobrinAndroidHandler::OnUnlockLevel(std::string_view levelId, std::string_view) {
    engine::Log::Infof("OnUnlockLevel {}", levelId);
    mainActivity.CallStatic("OnUnlockLevel", {levelId});
}

void AnalyticsTobrinAndroidHandler::OnLevelFailed(std::string_view levelId, std::string_view scene) {
    engine::Log::Infof("OnLevelFailed {} {}", levelId, scene);
    mainActivity.CallStatic("OnLevelFailed", {levelId});
}

// Makes no ReachesSdk test, unlike the overloads with parameters: the event is sent for every sdk
// value, and the value itself only shows in the log.
void AnalyticsTobrinAndroidHandler::OnCustomEvent(std::string_view eventId, AnalyticsSDK sdk) {
    engine::Log::Infof("OnCustomEvent {} {}", AnalyticsSDKName(sdk), eventId);
    mainActivity.CallStatic("CustomEvent", {eventId});
}

void AnalyticsTobrinAndroidHandler::OnCustomEvent(std::string_view eventId, std::string_view key,
                                                  std::string_view value, AnalyticsSDK sdk) {
    // Tested before the log line, so an event for a back-end out of reach leaves no trace here:
    // Firebase logs nothing, Tobrin logs and sends.
    if (!ReachesSdk(sdk)) {
        return;
    }
    engine::Log::Infof("OnCustomEvent {} eventId: {}    Key: {}    Value: {}", AnalyticsSDKName(sdk), eventId,
                       key, value);
    // A dictionary of one entry lets a single pair use the same Java method as the overload below:
    // key "mode" with value "hard" arrives as a map holding just that pair.
    const StringDictionary param{{std::string(key), std::string(value)}};
    mainActivity.CallStatic("CustomEventWithParams", {eventId, AndroidUtils::ToAndroidMap(&param)});
}

void AnalyticsTobrinAndroidHandler::OnCustomEvent(std::string_view eventId, const StringDictionary& param,
                                                  AnalyticsSDK sdk) {
    if (!ReachesSdk(sdk)) {
        return;
    }
    engine::Log::Infof("OnCustomEvent {} eventId: {} {}", AnalyticsSDKName(sdk), eventId,
                       IOUtils::SerializeObject(nlohmann::ordered_json(param)));
    mainActivity.CallStatic("CustomEventWithParams", {eventId, AndroidUtils::ToAndroidMap(&param)});
}

bool AnalyticsTobrinAndroidHandler::IsAgreePolicy() {
    engine::Log::Info("AnalyticsTobrinAndroidHandler IsAgreePolicy");
    return mainActivity.CallStaticBool("IsAgreePolicy");
}

}  // namespace corvane

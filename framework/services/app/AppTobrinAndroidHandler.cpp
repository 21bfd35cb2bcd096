/*
 * Carries app-service requests to static methods of the host activity and logs the answers. Init
 * looks the Java class up and has to run before the other calls that use it, which
 * AppManager::Start sees to. The value getters work alike: call the Java method for the wanted
 * type, log the key and the result, return the result. A review request passes a remote switch and
 * the rate dialog before it reaches the store page, while purchases and prices stay in C++ with
 * IAPPurchase.
 */
#include "framework/services/app/AppTobrinAndroidHandler.h"

#include "framework/services/android/MainActivity.h"
#include "framework/services/app/AppManager.h"
#include "framework/services/app/IAPPurchase.h"
#include "framework/services/app/RateCanvas.h"
#include "platform/base/Log.h"

namespace corvane {
namespace {

// Spells the answers of GetSwitchState and GetBool for their log lines.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AppTobrinAndroidHandler::Init() {
    mainActivity = engine::JavaClass::ForName(kMainActivityClassName);
}

void AppTobrinAndroidHandler::RequestStoreReview() {
    // The switch is asked afresh on each request and not kept; while it is off, no dialog opens
    // and the reviewed flag stays as it was.
    if (!GetSwitchState(ShowMarketSwitch)) {
        return;
    }
    // The callback captures nothing: mainActivity is static, so it does not depend on this
    // instance.
    RateCanvas::Show([] {
        // Marked before the Java call, so the flag is already set when the player leaves for the
        // store page.
        AppManager::SetIsStoreReviewed(true);
        engine::Log::Info("AppTobrinAndroidHandler RequestStoreReview");
        mainActivity.CallStatic("GotoMarket");
    });
}

// The SDK's user centre shows both documents.
void AppTobrinAndroidHandler::ShowUserProtocol() {
    mainActivity.CallStatic("ShowUserCenter");
}

void AppTobrinAndroidHandler::ShowPrivacyPolicy() {
    mainActivity.CallStatic("ShowUserCenter");
}

// Separate from GetBool, with its own Java method: AppManager::GetBool does not come through here.
bool AppTobrinAndroidHandler::GetSwitchState(std::string_view switchName) {
    const bool state = mainActivity.CallStaticBool("GetSwitchState", {switchName});
    engine::Log::Infof("AppTobrinAndroidHandler GetSwitchState {} {}", switchName, TrueFalse(state));
    return state;
}

bool AppTobrinAndroidHandler::GetBool(std::string_view key) {
    const bool value = mainActivity.CallStaticBool("GetBool", {key});
    engine::Log::Infof("AppTobrinAndroidHandler GetBool {} {}", key, TrueFalse(value));
    return value;
}

std::string AppTobrinAndroidHandler::GetString(std::string_view key) {
    std::string value = mainActivity.CallStaticString("GetString", {key});
    engine::Log::Infof("AppTobrinAndroidHandler GetString {} {}", key, value);
    return value;
}

std::int32_t AppTobrinAndroidHandler::GetInt(std::string_view key) {
    const std::int32_t value = mainActivity.CallStaticInt("GetInt", {key});
    engine::Log::Infof("AppTobrinAndroidHandler GetInt {} {}", key, value);
    return value;
}

float AppTobrinAndroidHandler::GetFloat(std::string_view key) {
    const float value = mainActivity.CallStaticFloat("GetFloat", {key});
    engine::Log::Infof("AppTobrinAndroidHandler GetFloat {} {}", key, value);
    return value;
}

std::string AppTobrinAndroidHandler::GetAppName() {
    std::string name = mainActivity.CallStaticString("GetProductName");
    engine::Log::Infof("AppTobrinAndroidHandler GetAppName{}", name);
    return name;
}

std::string AppTobrinAndroidHandler::GetChannelName() {
    std::string name = mainActivity.CallStaticString("GetChannelName");
    engine::Log::Infof("AppTobrinAndroidHandler GetChannelName {}", name);
    return name;
}

// The product key is not sent to Java, and a callback that is set has already run when this
// returns.
void AppTobrinAndroidHandler::PurchaseInApp(std::string_view iapKey, std::function<void()> iapCallback) {
    IAPPurchase::CompleteAtOnce(iapKey, std::move(iapCallback));
}

std::string AppTobrinAndroidHandler::GetPriceByKey(std::string_view iapKey) {
    return IAPPurchase::PriceOf(iapKey);
}

void AppTobrinAndroidHandler::OnAppQuit() {
    // Logged first, so the quit is on record even if ExitGame does not return.
    engine::Log::Info("AppTobrinAndroidHandler OnApplicationQuit");
    mainActivity.CallStatic("ExitGame");
}

}  // namespace corvane

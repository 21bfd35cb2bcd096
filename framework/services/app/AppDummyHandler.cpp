/*
 * Stands in for the SDK's app services with local means: a rate dialog that only sets the reviewed
 * flag, pages opened from the publisher's web server, and fixed or shared answers for names and
 * purchases.
 */
#include "framework/services/app/AppDummyHandler.h"

#include "framework/core/PublisherWebServer.h"
#include "framework/services/app/AppManager.h"
#include "framework/services/app/IAPPurchase.h"
#include "framework/services/app/RateCanvas.h"
#include "platform/app/PlatformName.h"
#include "platform/app/UrlOpener.h"
#include "platform/base/Log.h"

namespace corvane {
namespace {

void OpenWebServerPage(std::string_view path) {
    // An empty URL stands for no configured server; the warning then names the page asked for, and
    // no browser is opened.
    const std::string url = PublisherWebServer::UrlOf(path);
    if (url.empty()) {
        engine::Log::Warningf("AppDummyHandler: no web server is configured for {}", path);
        return;
    }
    engine::UrlOpener::Open(url);
}

}  // namespace

void AppDummyHandler::RequestStoreReview() {
    // The flag is set in the callback and not here, so showing the dialog does not by itself stop
    // later prompts.
    RateCanvas::Show([] { AppManager::SetIsStoreReviewed(true); });
}

void AppDummyHandler::ShowUserProtocol() {
    OpenWebServerPage(UserProtocolPath);
}

void AppDummyHandler::ShowPrivacyPolicy() {
    OpenWebServerPage(PrivacyPolicyPath);
}

std::string AppDummyHandler::GetAppName() {
    return std::string(ProductName);
}

std::string AppDummyHandler::GetChannelName() {
    return std::string(engine::PlatformName());
}

void AppDummyHandler::PurchaseInApp(std::string_view iapKey, std::function<void()> iapCallback) {
    IAPPurchase::CompleteAtOnce(iapKey, std::move(iapCallback));
}

std::string AppDummyHandler::GetPriceByKey(std::string_view iapKey) {
    return IAPPurchase::PriceOf(iapKey);
}

}  // namespace corvane

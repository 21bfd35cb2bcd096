#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/services/app/IAppHandler.h"

namespace corvane {

// App services without the SDK: every switch is on, values are empty, the rate dialog is always
// offered, and the policy pages open in the browser from the publisher's web server.
class AppDummyHandler : public Singleton<AppDummyHandler>, public IAppHandler {
public:
    static constexpr std::string_view kTypeName = "AppDummyHandler";
    static constexpr std::string_view ProductName = "Water Sort";
    static constexpr std::string_view UserProtocolPath = "/service/qorvel/contract.html";
    static constexpr std::string_view PrivacyPolicyPath = "/service/qorvel/privacy.html";

    void Init() override {}
    // Its store button only marks the store reviewed: there is no store to go to.
    void RequestStoreReview() override;
    void ShowUserProtocol() override;
    void ShowPrivacyPolicy() override;
    bool GetBool(std::string_view) override { return true; }

    virtual std::string GetAppName();
    virtual std::string GetChannelName();
    virtual bool GetSwitchState(std::string_view) { return true; }
    virtual std::string GetString(std::string_view) { return {}; }
    virtual std::int32_t GetInt(std::string_view) { return 0; }
    virtual float GetFloat(std::string_view) { return 0.0f; }
    virtual void PurchaseInApp(std::string_view iapKey, std::function<void()> iapCallback);
    virtual std::string GetPriceByKey(std::string_view iapKey);
};

}  // namespace corvane

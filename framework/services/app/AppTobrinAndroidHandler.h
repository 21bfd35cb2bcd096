#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/services/app/IAppHandler.h"
#include "platform/bridge/JavaClass.h"

namespace corvane {

// App services through the publisher's SDK: remote switches and values, the store page behind
// the rate dialog, and the SDK's user centre for both policy documents.
class AppTobrinAndroidHandler : public Singleton<AppTobrinAndroidHandler>, public IAppHandler {
public:
    static constexpr std::string_view kTypeName = "AppTobrinAndroidHandler";
    static constexpr std::string_view ShowMarketSwitch = "showMarket";

    void Init() override;
    // Only while the remote switch "showMarket" is on; the dialog's store button sends the
    // player to the store page and marks the store reviewed.
    void RequestStoreReview() override;
    void ShowUserProtocol() override;
    void ShowPrivacyPolicy() override;
    bool GetBool(std::string_view key) override;

    virtual std::string GetAppName();
    virtual std::string GetChannelName();
    virtual bool GetSwitchState(std::string_view switchName);
    virtual std::string GetString(std::string_view key);
    virtual std::int32_t GetInt(std::string_view key);
    virtual float GetFloat(std::string_view key);
    // Nothing is bought: the completion runs at once when there is one.
    virtual void PurchaseInApp(std::string_view iapKey, std::function<void()> iapCallback);
    virtual std::string GetPriceByKey(std::string_view iapKey);

protected:
    void OnAppQuit() override;

private:
    static inline engine::JavaClass mainActivity;
};

}  // namespace corvane

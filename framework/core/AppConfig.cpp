#include "framework/core/AppConfig.h"

#include "platform/core/Prefab.h"

namespace corvane {

void from_json(const nlohmann::ordered_json& json, AppConfig& config) {
    const AppConfig defaults;
    config.gameLogo = json.value("gameLogo", defaults.gameLogo);
    config.splashBg = json.value("splashBg", defaults.splashBg);
    config.splashBgColor =
        engine::JsonToColor(json.value("splashBgColor", nlohmann::ordered_json()), defaults.splashBgColor);
    config.ProtocolURL = json.value("ProtocolURL", defaults.ProtocolURL);
    config.PrivacyURL = json.value("PrivacyURL", defaults.PrivacyURL);
    config.AdCheckInterval = json.value("AdCheckInterval", defaults.AdCheckInterval);
    config.AdLoadInterval = json.value("AdLoadInterval", defaults.AdLoadInterval);
    config.ServiceIds = json.value("ServiceIds", defaults.ServiceIds);
    config.TobrinWebConfigKey = json.value("TobrinWebConfigKey", defaults.TobrinWebConfigKey);
    config.CADPADesc = json.value("CADPADesc", defaults.CADPADesc);
}

}  // namespace corvane

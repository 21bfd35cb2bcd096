/*
 * Fills an AppConfig from JSON through one table that pairs each key with a member. The JSON
 * library finds from_json by argument-dependent lookup, so it must stay in the namespace of
 * AppConfig.
 */
#include "framework/core/AppConfig.h"

#include "platform/base/JsonFields.h"
#include "platform/core/Prefab.h"

namespace corvane {
namespace {

using engine::JsonField;

// [r, g, b] or [r, g, b, a]; anything else keeps the colour the field had.
struct SplashColor {
    void Read(const nlohmann::ordered_json& json, glm::vec4& color) const {
        // The present colour doubles as the fallback, which is how an unusable value leaves the
        // field unchanged.
        color = engine::JsonToColor(json, color);
    }
};

// A new AppConfig member is read only once it has an entry here.
constexpr engine::JsonFieldList kAppConfigFields{
    JsonField{"gameLogo", &AppConfig::gameLogo},
    JsonField{"splashBg", &AppConfig::splashBg},
    JsonField{"splashBgColor", &AppConfig::splashBgColor, SplashColor{}},
    JsonField{"ProtocolURL", &AppConfig::ProtocolURL},
    JsonField{"PrivacyURL", &AppConfig::PrivacyURL},
    JsonField{"WebServerURL", &AppConfig::WebServerURL},
    JsonField{"AdCheckInterval", &AppConfig::AdCheckInterval},
    JsonField{"AdLoadInterval", &AppConfig::AdLoadInterval},
    JsonField{"ServiceIds", &AppConfig::ServiceIds},
    JsonField{"TobrinWebConfigKey", &AppConfig::TobrinWebConfigKey},
    JsonField{"CADPADesc", &AppConfig::CADPADesc}};

}  // namespace

void from_json(const nlohmann::ordered_json& json, AppConfig& config) {
    kAppConfigFields.Read(json, config);
}

}  // namespace corvane

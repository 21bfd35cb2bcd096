#pragma once

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

namespace corvane {

// Per-app identity and texts, supplied with the app by the publisher.
struct AppConfig {
    static constexpr std::string_view kTypeName = "AppConfig";

    // Sprite resource paths of the splash; empty for none.
    std::string gameLogo;
    std::string splashBg;
    // RGBA in 0..1; given in the asset as [r, g, b] or [r, g, b, a].
    glm::vec4 splashBgColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Pages opened by the agreement dialog.
    std::string ProtocolURL;
    std::string PrivacyURL;
    // Base address of the publisher's web server ("https://host"), where its policy pages and
    // its verification service live; `--web-server` overrides it for one run.
    std::string WebServerURL;
    float AdCheckInterval = 10;
    float AdLoadInterval = 20;
    // Keys, placement, unit and channel ids of outside ad networks and analytics services, by
    // name. The game only carries them for the SDK's side of the build.
    std::map<std::string, std::string> ServiceIds;
    // Application key sent with real-name verification requests.
    std::string TobrinWebConfigKey;
    // The age-rating notice.
    std::string CADPADesc;
};

// Members missing from the asset keep the defaults of a new asset.
void from_json(const nlohmann::ordered_json& json, AppConfig& config);

}  // namespace corvane

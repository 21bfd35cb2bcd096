/*
 * Joins paths to a base address that is looked up again on each call, so a changed setting takes
 * effect at once.
 */
#include "framework/core/PublisherWebServer.h"

#include "framework/core/CorvaneManager.h"
#include "platform/app/LaunchOptions.h"

namespace corvane {

std::string PublisherWebServer::BaseUrl() {
    std::string base;
    if (const auto& chosen = engine::LaunchOptions::Current().webServer) {
        base = *chosen;
    } else if (auto config = CorvaneManager::AppConfig()) {
        base = config->WebServerURL;
    }
    // Removes all trailing slashes, so that "host//" becomes "host" and UrlOf("a") gives "host/a".
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

std::string PublisherWebServer::UrlOf(std::string_view path) {
    std::string base = BaseUrl();
    if (base.empty()) {
        return base;
    }
    if (!path.starts_with('/')) {
        base += '/';
    }
    return base + std::string(path);
}

}  // namespace corvane

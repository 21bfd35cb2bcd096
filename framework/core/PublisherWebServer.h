#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Where the publisher's web server is: `--web-server` when the run was started with it, else
// AppConfig.WebServerURL. Its pages and services are addressed by path below that base.
class PublisherWebServer {
public:
    // Without a trailing '/'; empty when neither names one.
    static std::string BaseUrl();
    // The base joined with a path that starts with '/'; empty while there is no base.
    static std::string UrlOf(std::string_view path);
};

}  // namespace corvane

#pragma once

#include <string>

namespace engine {

// Who made the app and what it is, as the build and the engine say.
struct AppIdentity {
    std::string productName;
    std::string version;
    std::string companyName;
    std::string engineVersion;  // the engine library's version as linked

    static AppIdentity Current();
};

}  // namespace engine

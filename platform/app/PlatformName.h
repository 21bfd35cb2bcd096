#pragma once

#include <string_view>

namespace engine {

// The kind of device the game was built for: "Linux", "Android" or "Web".
std::string_view PlatformName();

}  // namespace engine

/*
 * Names the platform for the web build with a fixed string.
 */
#include "platform/app/PlatformName.h"

namespace engine {

std::string_view PlatformName() {
    return "Web";
}

}  // namespace engine

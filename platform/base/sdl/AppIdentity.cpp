/*
 * Builds the app's identity from build-time constants and SDL's version.
 */
#include "platform/base/AppIdentity.h"

#include <SDL.h>

#include <fmt/format.h>

namespace engine {

AppIdentity AppIdentity::Current() {
    SDL_version linked{};
    // This is the library in use at run time, which can differ from the headers.
    SDL_GetVersion(&linked);
    return AppIdentity{WATERSORT_PRODUCT_NAME, WATERSORT_VERSION, WATERSORT_COMPANY_NAME,
                       fmt::format("SDL {}.{}.{}", linked.major, linked.minor, linked.patch)};
}

}  // namespace engine

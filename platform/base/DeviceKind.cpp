/*
 * Decided by the target's macros at compile time, so a build's answer never changes.
 */
#include "platform/base/DeviceKind.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

bool IsMobileDevice() {
#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

}  // namespace engine

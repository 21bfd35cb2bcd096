/*
 * Selects the launch policy that runs std::async work on another thread.
 */
#include "platform/base/BackgroundWork.h"

namespace engine {

std::launch BackgroundLaunch() {
    return std::launch::async;
}

}  // namespace engine

#include "platform/base/BackgroundWork.h"

namespace engine {

// The page is built without worker threads: a thread could be asked for but would never run.
std::launch BackgroundLaunch() {
    return std::launch::deferred;
}

}  // namespace engine

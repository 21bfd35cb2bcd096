#include "platform/render/DrawTarget.h"

#include <atomic>

namespace engine {

DrawTarget::DrawTarget() {
    static std::atomic<std::uint64_t> next{1};
    identity_ = next++;
}

}  // namespace engine

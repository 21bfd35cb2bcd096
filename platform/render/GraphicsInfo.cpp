/*
 * Holds one process-wide record, empty until SetCurrent replaces it whole; references from Current
 * see the new values.
 */
#include "platform/render/GraphicsInfo.h"

namespace engine {
namespace {

GraphicsInfo& Shared() {
    static GraphicsInfo info;
    return info;
}

}  // namespace

const GraphicsInfo& GraphicsInfo::Current() {
    return Shared();
}

void GraphicsInfo::SetCurrent(GraphicsInfo info) {
    Shared() = std::move(info);
}

}  // namespace engine

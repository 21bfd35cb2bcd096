#include "platform/base/DeviceInfo.h"

// This device does not tell these through a portable interface yet; the console shows them as
// unknown.
namespace engine::device {

std::optional<std::string> ProcessorType() {
    return std::nullopt;
}
std::optional<std::string> DeviceModel() {
    return std::nullopt;
}
std::optional<std::string> DeviceName() {
    return std::nullopt;
}
std::optional<std::string> DeviceType() {
    return std::string("Browser");
}
std::optional<std::string> DeviceUniqueIdentifier() {
    return std::nullopt;
}
std::optional<std::size_t> HeapBytesInUse() {
    return std::nullopt;
}

}  // namespace engine::device

#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// What the device says about itself, for the testers' console. A value the device cannot give is
// left empty: the console shows that it is unknown rather than a guess.
struct DeviceInfo {
    std::optional<std::string> operatingSystem;
    std::optional<std::string> language;  // the user's first preferred locale, e.g. "zh_CN"
    std::optional<int> systemMemoryMB;
    std::optional<std::string> processorType;
    std::optional<int> processorCount;
    std::optional<std::string> deviceModel;
    std::optional<std::string> deviceName;
    std::optional<std::string> deviceType;
    std::optional<std::string> deviceUniqueIdentifier;
};

// Asks the device anew (it reads system files): callers keep the result.
DeviceInfo QueryDeviceInfo();

// Bytes the process has taken from the heap and not given back; nothing where the platform's
// allocator does not tell.
std::optional<std::size_t> HeapBytesInUse();

namespace device {
// The parts that differ between kinds of device, one file per device folder.
std::optional<std::string> ProcessorType();
std::optional<std::string> DeviceModel();
std::optional<std::string> DeviceName();
std::optional<std::string> DeviceType();
std::optional<std::string> DeviceUniqueIdentifier();
std::optional<std::size_t> HeapBytesInUse();
}  // namespace device

}  // namespace engine

/*
 * Answers questions about a Linux machine from system files and C library calls. Text that cannot
 * be read, or that is blank once trimmed, is given as nullopt, so callers do not get an empty
 * string.
 */
#include "platform/base/DeviceInfo.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace engine::device {
namespace {

std::optional<std::string> Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<std::string> FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) {
        return std::nullopt;
    }
    return Trimmed(line);
}

}  // namespace

std::optional<std::string> ProcessorType() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // x86 names the chip "model name"; ARM kernels give "Hardware" or "Processor".
        for (const char* key : {"model name", "Hardware", "Processor"}) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The first matching line with a colon settles the answer, even if its value is
            // blank.
            if (line.rfind(key, 0) == 0) {
                if (auto colon = line.find(':'); colon != std::string::npos) {
                    return Trimmed(line.substr(colon + 1));
                }
            }
        }
    }
    utsname system{};
    // With no usable line in cpuinfo, the machine's architecture, such as "x86_64", stands in.
    if (uname(&system) == 0) {
        return Trimmed(system.machine);
    }
    return std::nullopt;
}

std::optional<std::string> DeviceModel() {
    // Firmware tables of a PC; virtual machines and containers often hide them.
    return FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
}

std::optional<std::string> DeviceName() {
    char name[256] = {};
    // The last byte is held back from the call and stays zero, so the name is terminated even when
    // it fills the rest.
    if (gethostname(name, sizeof name - 1) != 0) {
        return std::nullopt;
    }
    return Trimmed(name);
}

std::optional<std::string> DeviceType() {
    return std::string("Desktop");
}

std::optional<std::string> DeviceUniqueIdentifier() {
    return FirstLineOf("/etc/machine-id");
}

std::optional<std::size_t> HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    // uordblks leaves out blocks that malloc maps separately; hblkhd adds them, so large
    // allocations count too.
    return info.uordblks + info.hblkhd;
}

}  // namespace engine::device

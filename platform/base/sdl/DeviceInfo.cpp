/*
 * Gathers facts about the device into one DeviceInfo, taking some from SDL and the rest from the
 * engine::device functions. Where SDL has no useful answer, the field keeps its default.
 */
#include "platform/base/DeviceInfo.h"

#include <SDL.h>

namespace engine {
namespace {

std::optional<std::string> PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) {
        return std::nullopt;
    }
    std::optional<std::string> language;
    // SDL ends the list with an entry whose language is null, so an empty list is caught here.
    // Language "en" with country "US" gives "en_US"; without a country it stays "en".
    if (locales[0].language) {
        language = locales[0].language;
        if (locales[0].country) {
            *language += std::string("_") + locales[0].country;
        }
    }
    // The strings belong to this list, so they are copied before it is freed.
    SDL_free(locales);
    return language;
}

}  // namespace

DeviceInfo QueryDeviceInfo() {
    DeviceInfo info;
    if (const char* platform = SDL_GetPlatform();
        platform && *platform && std::string(platform) != "Unknown") {
        info.operatingSystem = platform;
    }
    info.language = PreferredLanguage();
    if (const int memory = SDL_GetSystemRAM(); memory > 0) {
        info.systemMemoryMB = memory;
    }
    info.processorType = device::ProcessorType();
    if (const int count = SDL_GetCPUCount(); count > 0) {
        info.processorCount = count;
    }
    info.deviceModel = device::DeviceModel();
    info.deviceName = device::DeviceName();
    info.deviceType = device::DeviceType();
    info.deviceUniqueIdentifier = device::DeviceUniqueIdentifier();
    return info;
}

std::optional<std::size_t> HeapBytesInUse() {
    return device::HeapBytesInUse();
}

}  // namespace engine

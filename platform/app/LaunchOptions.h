#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/time/LocalDateTime.h"

namespace engine {

// What the game was started with. Filled from the command line once at start-up; later code
// (the bootstrap binding its services, the language switch) reads it from Current(). The run
// itself applies the seed and the clock time before the first scene loads.
struct LaunchOptions {
    enum class Services { Sdk, Dummy };

    struct PixelSize {
        int width = 540;
        int height = 960;
        bool operator==(const PixelSize&) const = default;
    };

    std::optional<std::filesystem::path> dataDir;  // else the platform's per-user data folder
    bool headless = false;
    std::optional<std::int64_t> frames;  // stop after this many frames
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshotDir;  // else the data folder
    PixelSize size;
    std::optional<LocalDateTime> now;   // the device clock's start time
    std::optional<std::uint32_t> seed;  // the engine's random source
    Services services = Services::Sdk;
    std::string language = "Chinese";
    // Base address of the publisher's web server; else the app's configured one.
    std::optional<std::string> webServer;
    // A certificate authority to trust besides the system's (PEM file), e.g. a test service's.
    std::optional<std::filesystem::path> caFile;
    // Remote values of the desktop SDK host for this run, as KEY=VALUE in the order given.
    std::vector<std::pair<std::string, std::string>> remoteValues;
    bool gm = false;  // the testers' debug console on for this run, whatever the build says

    static const LaunchOptions& Current();
    static void SetCurrent(LaunchOptions options);
};

// "540x960" (or "540X960"); nothing unless both sides are whole numbers from 1 to 16384.
std::optional<LaunchOptions::PixelSize> ParsePixelSize(std::string_view text);

// "KEY=VALUE" with a key that is not empty; the value may be.
std::optional<std::pair<std::string, std::string>> ParseRemoteValue(std::string_view text);

// "YYYY-MM-DD HH:MM:SS" as a valid calendar date and time of day; nothing otherwise.
std::optional<LocalDateTime> ParseLaunchDateTime(std::string_view text);

}  // namespace engine

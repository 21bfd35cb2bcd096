/*
 * Keeps a set point, a local time paired with the engine's real time at that moment, and works out
 * the current time from the real seconds passed since.
 */
#include "platform/time/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/time/Clock.h"

namespace engine {
namespace {

struct SetPoint {
    LocalDateTime at;
    double realSecondsAtSet = 0;
};

std::optional<SetPoint>& Current() {
    static std::optional<SetPoint> setPoint;
    return setPoint;
}

LocalDateTime SystemLocalTime() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return LocalDateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                    local.tm_min, local.tm_sec);
}

}  // namespace

LocalDateTime DeviceClock::Now() {
    auto& setPoint = Current();
    if (!setPoint) {
        // Set() fills the same static optional that `setPoint` refers to, so the dereferences
        // below are valid.
        Set(SystemLocalTime());
    }
    double elapsed = Clock::RealTimeSinceStartup() - setPoint->realSecondsAtSet;
    // Counts whole seconds only: 2.9 s elapsed adds 2. Each call starts from the set point again,
    // so the rounding never adds up.
    return setPoint->at.AddSeconds(static_cast<std::int64_t>(std::floor(elapsed)));
}

void DeviceClock::Set(LocalDateTime at) {
    Current() = SetPoint{at, Clock::RealTimeSinceStartup()};
}

void DeviceClock::Unset() {
    Current().reset();
}

}  // namespace engine

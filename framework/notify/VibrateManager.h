#pragma once

#include <string_view>

namespace corvane {

// The short haptic tick of the board's taps and refused pours, through the current activity's
// vibrator service. Only a phone vibrates, and only while "IsVibrateEnabled" is on; every request
// is noted either way (engine::VibrationRequests) so a desktop run shows that it was asked.
class VibrateManager {
public:
    static constexpr long long WeakMilliseconds = 20;
    static constexpr std::string_view VibrateEnabledKey = "IsVibrateEnabled";

    static void WeakVibrate();
    static bool IsOnMobile();
    static bool IsVibrateEnabled();
};

}  // namespace corvane

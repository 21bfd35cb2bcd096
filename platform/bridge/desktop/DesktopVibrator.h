#pragma once

#include <cstdint>

#include "platform/bridge/JavaRuntime.h"

namespace engine {

// A desktop has no motor; the vibrator notes each request in the log so testers see the taps.
class DesktopVibrator : public detail::JavaObjectPeer {
public:
    static constexpr std::string_view kClassName = "android.os.Vibrator";

    std::string_view ClassName() const override { return kClassName; }
    // "vibrate"(milliseconds as a long), "hasVibrator".
    JavaResult Call(std::string_view method, std::span<const JavaArgument> args) override;

    std::int64_t VibrationCount() const { return count_; }

private:
    std::int64_t count_ = 0;
};

}  // namespace engine

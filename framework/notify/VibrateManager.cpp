/*
 * Three checks decide whether a tick happens, the decision is noted for the record, and the Java
 * vibrator is called last.
 */
#include "framework/notify/VibrateManager.h"

#include <cstdint>

#include "framework/record/GameSettingsPrefs.h"
#include "platform/base/DeviceKind.h"
#include "platform/bridge/JavaClass.h"
#include "platform/bridge/VibrationRequests.h"

namespace corvane {
namespace {

// The activity's vibrator, looked up on the first tick that may vibrate.
const engine::JavaObject& Vibrator() {
    static const engine::JavaObject vibrator = engine::AndroidActivity::VibratorService();
    return vibrator;
}

}  // namespace

void VibrateManager::WeakVibrate() {
    // Short-circuiting matters here: on a desktop, or with the setting off, the vibrator service
    // is not even looked up.
    const bool vibrates = IsOnMobile() && IsVibrateEnabled() && Vibrator();
    engine::VibrationRequests::Note(vibrates);
    if (vibrates) {
        // Java's vibrate takes a long, hence the explicit 64-bit argument.
        Vibrator().Call("vibrate", {std::int64_t{WeakMilliseconds}});
    }
}

bool VibrateManager::IsOnMobile() {
    return engine::IsMobileDevice();
}

bool VibrateManager::IsVibrateEnabled() {
    return GameSettingsPrefs::GetBool(VibrateEnabledKey, true);
}

}  // namespace corvane

/*
 * Answers calls made by method name: a well-formed vibrate is counted and logged, hasVibrator is
 * answered with true, and other names log an error and give an empty result.
 */
#include "platform/bridge/desktop/DesktopVibrator.h"

#include "platform/base/Log.h"

namespace engine {

JavaResult DesktopVibrator::Call(std::string_view method, std::span<const JavaArgument> args) {
    if (method == "vibrate") {
        // Null unless there is exactly one argument and it holds an int64, so a refused call
        // leaves count_ alone.
        const auto* milliseconds = args.size() == 1 ? std::get_if<std::int64_t>(&args[0].Get()) : nullptr;
        if (!milliseconds) {
            Log::Error("[JavaBridge] android.os.Vibrator.vibrate takes one long (milliseconds)");
            return {};
        }
        ++count_;
        Log::Infof("[DesktopHost] vibrate {} ms", *milliseconds);
        return {};
    }
    if (method == "hasVibrator") {
        return true;
    }
    Log::Errorf("[JavaBridge] android.os.Vibrator has no method {}", method);
    return {};
}

}  // namespace engine

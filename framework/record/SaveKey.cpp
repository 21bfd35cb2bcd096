/*
 * Picks the save file's key text, from the environment or the build, and turns such text into the
 * fixed-size array the cipher takes.
 */
#include "framework/record/SaveKey.h"

#include <algorithm>
#include <cstdlib>

#include "framework/record/SaveKeySetting.h"
#include "platform/base/Log.h"

namespace corvane {

std::string SaveKey::Current() {
    const char* fromEnvironment = std::getenv(EnvironmentVariable);
    if (fromEnvironment == nullptr) {
        return WATERSORT_BUILT_IN_SAVE_KEY;
    }
    std::string key(fromEnvironment);
    // size() counts bytes, so a character outside ASCII counts more than once.
    if (key.size() != engine::Aes256Ecb::KeySize) {
        // Static, so repeated calls warn once per run.
        static bool warned = false;
        if (!warned) {
            engine::Log::Warningf(
                "[RecordManager] {} has {} characters instead of 32; using the built-in key",
                EnvironmentVariable, key.size());
            warned = true;
        }
        return WATERSORT_BUILT_IN_SAVE_KEY;
    }
    return key;
}

engine::Aes256Ecb::Key SaveKey::Bytes(std::string_view keyText) {
    engine::Aes256Ecb::Key bytes{};
    // Bounded by the shorter side, so a longer text cannot write past the array.
    std::copy_n(keyText.begin(), std::min(keyText.size(), bytes.size()), bytes.begin());
    return bytes;
}

}  // namespace corvane

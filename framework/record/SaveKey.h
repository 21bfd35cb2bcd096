#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Aes256Ecb.h"

namespace corvane {

// The key of the save file: 32 characters whose UTF-8 bytes are the AES-256 key (the text is
// not hex-decoded). It comes from the build setting WATERSORT_SAVE_KEY; the environment variable
// of the same name overrides it at run time (tests, tools). Never written to the log.
class SaveKey {
public:
    static constexpr const char* EnvironmentVariable = "WATERSORT_SAVE_KEY";

    // The environment's key when set to 32 characters, otherwise the built-in one. A set but
    // unusable variable logs a warning (without its value) and is ignored.
    static std::string Current();
    static engine::Aes256Ecb::Key Bytes(std::string_view keyText);
};

}  // namespace corvane

// The card number is typed by the player: any text must be judged without a crash, and what
// passes must be 15 or 18 characters with a real birth date.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/compliance/IDCardNumber.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetStandardErrorEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!corvane::id_card::IsIDValid(text)) {
        return 0;
    }
    if (text.size() != 15 && text.size() != 18) {
        std::abort();
    }
    const auto birth = corvane::id_card::BirthDate(text);
    if (!birth) {
        std::abort();
    }
    (void)corvane::id_card::AgeOn(*birth, engine::LocalDateTime::FromParts(2021, 10, 15));
    return 0;
}

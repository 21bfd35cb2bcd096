// The preferences file may be damaged or edited: it must parse or be refused, never crash, and
// what parses must be written and parsed back unchanged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "platform/prefs/PreferencesFile.h"

namespace {

bool Same(const engine::PreferenceValue& a, const engine::PreferenceValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        const float y = std::get<float>(b);
        return *x == y || (std::isnan(*x) && std::isnan(y));
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entries = engine::ParsePreferences({reinterpret_cast<const char*>(data), size});
    if (!entries) {
        return 0;
    }
    const auto again = engine::ParsePreferences(engine::FormatPreferences(*entries));
    if (!again || again->size() != entries->size()) {
        std::abort();
    }
    for (const auto& [key, value] : *entries) {
        const auto found = again->find(key);
        if (found == again->end() || !Same(found->second, value)) {
            std::abort();
        }
    }
    return 0;
}

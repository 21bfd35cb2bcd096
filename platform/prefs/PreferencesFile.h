#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

// The preferences file is JSON:
//   {"version":1,"entries":{"key":{"int":1},"other":{"float":0.5},"name":{"text":"x"}}}
// Floats that JSON cannot hold are written as the texts "Infinity", "-Infinity" and "NaN".
std::string FormatPreferences(const PreferenceEntries& entries);

// Nothing when the text is not such a file: not JSON, another shape, an integer outside 32 bits,
// a float outside the float range, an entry without exactly one known value.
std::optional<PreferenceEntries> ParsePreferences(std::string_view text);

}  // namespace engine

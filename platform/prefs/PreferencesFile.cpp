/*
 * Converts the preference map to versioned JSON text and back. Each value is wrapped in an object
 * with one member whose name gives the type, which keeps an int 1 apart from a float 1.0. ToJson
 * and ValueFromJson must agree on those names. Parsing is all or nothing: one bad entry rejects
 * the whole text, so a caller never gets part of a file.
 */
#include "platform/prefs/PreferencesFile.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/prefs/ShortestFloat.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Reading demands exactly this number, so raising it makes Preferences move existing files aside
// as corrupt.
constexpr int FileVersion = 1;

Json FloatToJson(float value) {
    // The library would write a NaN or an infinity as null, which FloatFromJson refuses, so these
    // become texts.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return ShortestFloatAsDouble(value);
}

std::optional<float> FloatFromJson(const Json& json) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
        return std::nullopt;
    }
    if (!json.is_number()) {
        return std::nullopt;
    }
    const double value = json.get<double>();
    if (!(std::fabs(value) <= FLT_MAX)) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

std::optional<std::int32_t> IntFromJson(const Json& json) {
    // Unsigned is tested first because is_number_integer is true for it as well:
    // 18446744073709551615 read as a signed 64-bit number would wrap to -1 and pass the range
    // check. A number with a fraction part, even 1.0, is refused.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
    return std::nullopt;
}

std::optional<PreferenceValue> ValueFromJson(const Json& json) {
    if (!json.is_object() || json.size() != 1) {
        return std::nullopt;
    }
    const auto first = json.begin();
    const std::string& kind = first.key();
    const Json& value = first.value();
    if (kind == "int") {
        if (auto number = IntFromJson(value)) {
            return PreferenceValue(*number);
        }
    } else if (kind == "float") {
        if (auto number = FloatFromJson(value)) {
            return PreferenceValue(*number);
        }
    } else if (kind == "text" && value.is_string()) {
        return PreferenceValue(value.get<std::string>());
    }
    return std::nullopt;
}

// A new alternative in PreferenceValue needs its own operator here and its own branch in
// ValueFromJson.
struct ToJson {
    Json operator()(std::int32_t value) const { return {{"int", value}}; }
    Json operator()(float value) const { return {{"float", FloatToJson(value)}}; }
    Json operator()(const std::string& value) const { return {{"text", value}}; }
};

}  // namespace

std::string FormatPreferences(const PreferenceEntries& entries) {
    Json values = Json::object();
    for (const auto& [key, value] : entries) {
        values[key] = std::visit(ToJson{}, value);
    }
    const Json file = {{"version", FileVersion}, {"entries", std::move(values)}};
    // By default dump throws on text that is not valid UTF-8. With `replace` the bad bytes become
    // U+FFFD, so the save goes on but those bytes do not come back.
    return file.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PreferenceEntries> ParsePreferences(std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value, which fails the is_object test
    // below. The contains test must precede the const operator[], which requires the key to exist.
    const Json file = Json::parse(text, nullptr, false);
    if (!file.is_object() || !file.contains("entries") || !file["entries"].is_object()) {
        return std::nullopt;
    }
    const auto version = file.contains("version") ? IntFromJson(file["version"]) : std::nullopt;
    // An empty optional never equals a number, so a missing or non-integer version is refused too.
    if (version != FileVersion) {
        return std::nullopt;
    }
    PreferenceEntries entries;
    for (const auto& [key, json] : file["entries"].items()) {
        auto value = ValueFromJson(json);
        if (!value) {
            return std::nullopt;
        }
        entries.insert_or_assign(key, std::move(*value));
    }
    return entries;
}

}  // namespace engine

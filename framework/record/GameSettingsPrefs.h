#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/LocalDateTime.h"

namespace corvane {

// Switches and small facts that are not progress, in the preferences store under
// "settings_" + key. Each value is read from the store at most once per run and then served from
// a per-type cache; the default of that first read is cached too, so later defaults do not
// matter. Sets update the cache and write the store at once.
// Stored forms: bool as integer 1/0 (anything but 1 reads as false); date-time as the text
// "yyyy-MM-dd HH:mm:ss" (24-hour, local device time), the same on every device and language.
// Main thread only.
class GameSettingsPrefs {
public:
    static constexpr std::string_view KeyPrefix = "settings_";

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    // A stored text that does not parse reads as the default (with a warning).
    static engine::LocalDateTime GetDateTime(std::string_view key, engine::LocalDateTime defaultValue);

    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetDateTime(std::string_view key, engine::LocalDateTime value);

    // Personal data (the player's real name and card number): kept in this run's memory only,
    // never read from or written to the store, shown masked in the dump. A value that an older
    // build left in the store is deleted from it on first use. Never set: "".
    static std::string GetPersonalString(std::string_view key);
    static void SetPersonalString(std::string_view key, std::string_view value);

    static std::string FormatDateTime(engine::LocalDateTime value);
    static std::optional<engine::LocalDateTime> ParseDateTime(std::string_view text);

    // Every key read or written this run (without the prefix) with its cached value, personal
    // ones masked; the state dump's "settings". A key used with two types shows the value of the later cache
    // in the order int, float, bool, text, date-time, personal.
    static nlohmann::ordered_json DumpJson();

    // Empties the caches, as at the start of a run (tests simulating a restart).
    static void ClearCaches();
};

}  // namespace corvane

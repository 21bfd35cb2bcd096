#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The preferences store: integer, float and text values by key that survive restarts, kept in
// "Preferences.json" in the persistent data folder. The file is read on first use and rewritten
// atomically after every change. A file that cannot be read is moved aside (with a warning) and
// the store starts empty; a write that fails is logged and retried with the next change.
// A key holds one value of one type; reading it as another type gives the default.
// Main thread only.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Forgets what is in memory and reads the file again from the current data folder: the start
    // of a run, or a simulated restart in tests.
    static void Reload();

    static std::filesystem::path FilePath();
    static constexpr std::string_view FileName = "Preferences.json";
};

}  // namespace engine

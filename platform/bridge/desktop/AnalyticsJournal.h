#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

// The desktop host's analytics back-end: every report becomes one JSON line of
// "analytics.jsonl" in the data folder, appended and flushed at once so a crash loses nothing.
class AnalyticsJournal {
public:
    static std::filesystem::path FilePath();
    // Adds "time" (the device's local time) in front of the report's own members.
    static void Append(const nlohmann::ordered_json& report);
};

}  // namespace engine

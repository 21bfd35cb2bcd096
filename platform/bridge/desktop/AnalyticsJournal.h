#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

// The desktop host's analytics back-end: every report becomes one JSON line of
// "analytics.jsonl" in the data folder, appended and flushed at once so a crash loses nothing.
// The journal rotates like the log (RotatingFile): a long-played desktop build keeps the latest
// lines in "analytics.jsonl" and the ones before them in "analytics.jsonl.1".
class AnalyticsJournal {
public:
    static std::filesystem::path FilePath();
    // Adds "time" (the device's local time) in front of the report's own members.
    static void Append(const nlohmann::ordered_json& report);
};

}  // namespace engine

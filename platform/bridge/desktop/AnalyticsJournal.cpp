/*
 * Writes each analytics report as one timestamped JSON line to a rotating file in the data folder.
 */
#include "platform/bridge/desktop/AnalyticsJournal.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/base/RotatingFile.h"
#include "platform/time/DeviceClock.h"

namespace engine {

std::filesystem::path AnalyticsJournal::FilePath() {
    return DataFolder::Path() / "analytics.jsonl";
}

void AnalyticsJournal::Append(const nlohmann::ordered_json& report) {
    nlohmann::ordered_json line = {{"time", DeviceClock::Now().ToString()}};
    // The ordered object keeps "time" in front. A report with its own "time" replaces the clock's
    // value, not its position.
    line.update(report);
    RotatingFile journal(FilePath());
    // Replacing bad UTF-8 keeps one odd text from losing the whole line.
    if (!journal.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n')) {
        Log::Warningf("[DesktopHost] cannot append to {}", FilePath().string());
    }
}

}  // namespace engine

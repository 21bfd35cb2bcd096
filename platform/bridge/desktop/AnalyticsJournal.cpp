#include "platform/bridge/desktop/AnalyticsJournal.h"

#include <fstream>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/time/DeviceClock.h"

namespace engine {

std::filesystem::path AnalyticsJournal::FilePath() {
    return DataFolder::Path() / "analytics.jsonl";
}

void AnalyticsJournal::Append(const nlohmann::ordered_json& report) {
    nlohmann::ordered_json line = {{"time", DeviceClock::Now().ToString()}};
    line.update(report);
    std::ofstream out(FilePath(), std::ios::binary | std::ios::app);
    // Replacing bad UTF-8 keeps one odd text from losing the whole line.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
        Log::Warningf("[DesktopHost] cannot append to {}", FilePath().string());
    }
}

}  // namespace engine

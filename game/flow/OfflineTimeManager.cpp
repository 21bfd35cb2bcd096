#include "game/flow/OfflineTimeManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/record/RecordManager.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/time/BinaryDateTime.h"
#include "platform/time/DeviceClock.h"

namespace Velmor {
namespace {

using engine::BinaryDateTime;

std::int64_t TicksAway(std::int64_t stamp) {
    const std::int64_t now = BinaryDateTime::LocalTicksOf(engine::DeviceClock::Now());
    // No stamp counts as now.
    return stamp == 0 ? 0 : now - BinaryDateTime::ToLocalTicks(stamp);
}

std::int64_t TicksPer(TimeType type) {
    switch (type) {
        case TimeType::Hour:
            return BinaryDateTime::kTicksPerHour;
        case TimeType::Second:
            return BinaryDateTime::kTicksPerSecond;
        case TimeType::Minute:
            break;
    }
    return BinaryDateTime::kTicksPerMinute;
}

}  // namespace

int OfflineTimeManager::GetOfflineTimeToInt(TimeType type) const {
    // Integer division cuts toward zero, also for a clock set back. A stamp from centuries away
    // (a broken clock) gives the nearest int rather than a wrapped one of the wrong sign.
    const std::int64_t count = TicksAway(corvane::RecordManager::Data().offLineTime) / TicksPer(type);
    return static_cast<int>(
        std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void OfflineTimeManager::StampAndSave() {
    corvane::RecordManager::Data().offLineTime = BinaryDateTime::FromLocal(engine::DeviceClock::Now());
    corvane::RecordManager::Save();
}

void OfflineTimeManager::OnCreated() {
    engine::AutomationHooks::Main().SetDumpSection("offlineTime", &DumpJson);
}

void OfflineTimeManager::OnDestroyed() {
    engine::AutomationHooks::Main().RemoveDumpSection("offlineTime");
    Singleton<OfflineTimeManager>::OnDestroyed();
}

void OfflineTimeManager::OnAppPause(bool paused) {
    if (paused) {
        StampAndSave();
    }
}

void OfflineTimeManager::OnAppQuit() {
    StampAndSave();
}

nlohmann::ordered_json OfflineTimeManager::DumpJson() {
    const std::int64_t stamp = corvane::RecordManager::Data().offLineTime;
    return {{"stamp", stamp},
            {"local", stamp == 0 ? nlohmann::ordered_json(nullptr)
                                 : nlohmann::ordered_json(BinaryDateTime::ToLocal(stamp).ToString())},
            {"minutesAway", static_cast<int>(TicksAway(stamp) / BinaryDateTime::kTicksPerMinute)}};
}

}  // namespace Velmor

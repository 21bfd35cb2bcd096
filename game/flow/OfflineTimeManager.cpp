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
    const std::int64_t count = AwayTicks() / TicksPer(type);
    return static_cast<int>(
        std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int OfflineTimeManager::TakeOfflineTimeToInt(TimeType type) {
    const int away = GetOfflineTimeToInt(type);
    awayTicks_ = 0;
    countedStamp_ = corvane::RecordManager::Data().offLineTime;
    return away;
}

std::int64_t OfflineTimeManager::AwayTicks() const {
    const std::int64_t stamp = corvane::RecordManager::Data().offLineTime;
    const bool counted = stamp == 0 || stamp == countedStamp_;
    return awayTicks_ + (counted ? 0 : TicksAway(stamp));
}

void OfflineTimeManager::CountStamp() {
    awayTicks_ = AwayTicks();
    countedStamp_ = corvane::RecordManager::Data().offLineTime;
}

void OfflineTimeManager::StampAndSave() {
    // Stamps are whole seconds; so is the time away carried in one.
    const std::int64_t notTakenSeconds = AwayTicks() / BinaryDateTime::kTicksPerSecond;
    corvane::RecordManager::Data().offLineTime =
        BinaryDateTime::FromLocal(engine::DeviceClock::Now().AddSeconds(-notTakenSeconds));
    awayTicks_ = 0;
    countedStamp_ = 0;
    corvane::RecordManager::Save();
}

void OfflineTimeManager::OnCreated() {
    // A stamp in the save is an earlier run's: its time away ended when this run began.
    CountStamp();
    engine::AutomationHooks::Main().SetDumpSection("offlineTime", &DumpJson);
}

void OfflineTimeManager::OnDestroyed() {
    engine::AutomationHooks::Main().RemoveDumpSection("offlineTime");
    Singleton<OfflineTimeManager>::OnDestroyed();
}

void OfflineTimeManager::OnAppPause(bool paused) {
    if (paused) {
        StampAndSave();
    } else {
        CountStamp();
    }
}

void OfflineTimeManager::OnAppQuit() {
    StampAndSave();
}

nlohmann::ordered_json OfflineTimeManager::DumpJson() {
    const std::int64_t stamp = corvane::RecordManager::Data().offLineTime;
    const OfflineTimeManager* self = Instance();
    const std::int64_t away = self ? self->AwayTicks() : TicksAway(stamp);
    return {{"stamp", stamp},
            {"local", stamp == 0 ? nlohmann::ordered_json(nullptr)
                                 : nlohmann::ordered_json(BinaryDateTime::ToLocal(stamp).ToString())},
            {"minutesAway", static_cast<int>(away / BinaryDateTime::kTicksPerMinute)}};
}

}  // namespace Velmor

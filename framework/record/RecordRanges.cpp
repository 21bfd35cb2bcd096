/*
 * Forces the numbers of a loaded record into fixed limits and reports what it had to change.
 * BringIntoRange passes the fields one by one to Clamp, which corrects the value in place and adds
 * a text to the shared list; an empty list means nothing was changed.
 */
#include "framework/record/RecordRanges.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane {
namespace {

template <typename Number>
void Clamp(std::vector<std::string>& changes, const char* name, Number& value, Number lowest,
           Number highest) {
    // Number is deduced from all three arguments, so the limits must have the field's exact type,
    // hence 0.0f for LeftTime.
    const Number ranged = std::clamp(value, lowest, highest);
    if (ranged != value) {
        // Formatted before the assignment, while the old value is still there: a month of 13 gives
        // "month 13 -> 12".
        changes.push_back(fmt::format("{} {} -> {}", name, value, ranged));
        value = ranged;
    }
}

}  // namespace

std::vector<std::string> RecordRanges::BringIntoRange(RecordData& r) {
    std::vector<std::string> changes;
    // 0 is "no daily login check yet" for day, hour and month alike.
    Clamp(changes, "year", r.year, 0, MaxYear);
    Clamp(changes, "month", r.month, 0, 12);
    Clamp(changes, "day", r.day, 0, 31);
    Clamp(changes, "hour", r.hour, 0, 23);
    Clamp(changes, "LeftTime", r.LeftTime, 0.0f, MaxLeftTime);
    // The lowest scale is 1, not 0, so a stored 0 becomes 1.
    Clamp(changes, "SpeedUpScale", r.SpeedUpScale, 1, MaxSpeedUpScale);
    Clamp(changes, "totalADNum", r.totalADNum, 0, MaxCounter);
    Clamp(changes, "bottleFull", r.bottleFull, 0, MaxCounter);
    Clamp(changes, "colorWrong", r.colorWrong, 0, MaxCounter);
    Clamp(changes, "loginDayNum", r.loginDayNum, 0, MaxCounter);
    Clamp(changes, "GETRewardTimes", r.GETRewardTimes, 0, MaxCounter);
    Clamp(changes, "NormalChallengeIndex", r.NormalChallengeIndex, 0, MaxCounter);
    Clamp(changes, "CoinUnlockItemsGetNums", r.CoinUnlockItemsGetNums, 0, MaxCounter);
    // Reached only through accessors, so a local copy is clamped and written back.
    std::int32_t undoTimes = r.UndoTimes();
    Clamp(changes, "UndoTimes", undoTimes, 0, MaxCounter);
    r.SetUndoTimes(undoTimes);
    std::int32_t bottleAmount = r.BottleAmount();
    Clamp(changes, "BottleAmount", bottleAmount, 0, MaxCounter);
    r.SetBottleAmount(bottleAmount);
    return changes;
}

}  // namespace corvane

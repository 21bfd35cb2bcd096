/*
 * Holds the parts of the progress record that do more than store a value: the two setters that
 * broadcast, the name lists that grow without duplicates, and the comparison of saved state. Both
 * setters store before they broadcast, so a listener that reads this record sees the new value.
 */
#include "framework/record/RecordData.h"

#include <algorithm>
#include <tuple>

#include "framework/core/Messenger.h"

namespace corvane {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void AddOnce(std::vector<std::string>& names, std::string_view name) {
    if (!Contains(names, name)) {
        names.emplace_back(name);
    }
}

}  // namespace

RecordData::RecordData() {
    // Reserves capacity only; the list still starts empty.
    GetRMB.reserve(16);
}

// Broadcasts even when the value is unchanged. JsonPrivateResolver::FromJson relies on this, as it
// passes in the index the record already holds.
void RecordData::SetCurLevelIndex(std::int32_t value) {
    curLevelIndex = value;
    Messenger<int>::Broadcast("OnLevelUpdate", curLevelIndex);
}

void RecordData::SetCoinCount(std::int32_t value) {
    // For example, 100500 is stored as 99999, while -5 stays -5.
    coinCount = std::min(MaxCoinCount, value);
    Messenger<int>::Broadcast("OnCoinUpdate", coinCount);
}

bool RecordData::IsBottleUnlocked(std::string_view name) const {
    return Contains(unlockedBottleNames, name);
}

bool RecordData::IsBgUnlocked(std::string_view name) const {
    return Contains(unlockBgNames, name);
}

bool RecordData::IsCapUnlocked(std::string_view name) const {
    return Contains(unlockedCapNames, name);
}

void RecordData::UnlockBottle(std::string_view name) {
    AddOnce(unlockedBottleNames, name);
}

void RecordData::UnlockBg(std::string_view name) {
    AddOnce(unlockBgNames, name);
}

void RecordData::UnlockCap(std::string_view name) {
    AddOnce(unlockedCapNames, name);
}

bool operator==(const RecordData& a, const RecordData& b) {
    // Ties references, so nothing is copied. Account and Level are left out because they are not
    // saved. A NaN in LeftTime or cashPool makes a record unequal even to itself.
    auto saved = [](const RecordData& r) {
        return std::tie(r.totalADNum, r.GetRMB, r.bottleFull, r.colorWrong, r.year, r.month, r.day, r.hour,
                        r.RedEnvelopeInterval, r.LeftTime, r.SpeedUpScale, r.loginDayNum, r.GETRewardTimes,
                        r.NormalChallengeIndex, r.offLineTime, r.RestBtnClicked, r.CoinUnlockItemsGetNums,
                        r.curLevelIndex, r.coinCount, r.undoTimes, r.bottleAmount, r.selectedBottleName,
                        r.unlockedBottleNames, r.selectedBgName, r.unlockBgNames, r.selectCapName,
                        r.unlockedCapNames, r.cashPool, r.normalChallengeRewardGet);
    };
    return saved(a) == saved(b);
}

}  // namespace corvane

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Never saved; nothing reads them yet.
struct RecordData_Account {
    std::string PlayerName = "Player1";
    std::int32_t PlayerLevel = 12;
};
struct RecordData_Level {};

// The player's progress: the one live copy is RecordManager::Data(). The members are saved in
// declaration order (fields first, then properties) under their own names; see
// JsonPrivateResolver for the file form.
class RecordData {
public:
    static constexpr std::int32_t MaxCoinCount = 99999;
    static constexpr std::size_t NormalChallengeLevelCount = 15;
    using RewardFlags = std::array<bool, NormalChallengeLevelCount>;

    RecordData();

    // Announces "OnLevelUpdate" with the new index.
    std::int32_t CurLevelIndex() const { return curLevelIndex; }
    void SetCurLevelIndex(std::int32_t value);
    // Stores min(99999, value) (no lower bound) and announces "OnCoinUpdate" with what it stored.
    std::int32_t CoinCount() const { return coinCount; }
    void SetCoinCount(std::int32_t value);

    std::int32_t UndoTimes() const { return undoTimes; }
    void SetUndoTimes(std::int32_t value) { undoTimes = value; }
    std::int32_t BottleAmount() const { return bottleAmount; }
    void SetBottleAmount(std::int32_t value) { bottleAmount = value; }
    // Nothing (null in the file) until the level flow picks the first catalogue entries.
    const std::optional<std::string>& SelectedBottleName() const { return selectedBottleName; }
    void SetSelectedBottleName(std::optional<std::string> value) { selectedBottleName = std::move(value); }
    const std::optional<std::string>& SelectedBgName() const { return selectedBgName; }
    void SetSelectedBgName(std::optional<std::string> value) { selectedBgName = std::move(value); }
    const std::optional<std::string>& SelectCapName() const { return selectCapName; }
    void SetSelectCapName(std::optional<std::string> value) { selectCapName = std::move(value); }

    const std::vector<std::string>& UnlockedBottleNames() const { return unlockedBottleNames; }
    const std::vector<std::string>& UnlockBgNames() const { return unlockBgNames; }
    const std::vector<std::string>& UnlockedCapNames() const { return unlockedCapNames; }
    double CashPool() const { return cashPool; }
    // Entry i is set once the first-win reward of normal-challenge level i is paid.
    const RewardFlags& NormalChallengeRewardGet() const { return normalChallengeRewardGet; }
    RewardFlags& NormalChallengeRewardGet() { return normalChallengeRewardGet; }

    // Exact, case-sensitive name matches. Unlocking adds a name once; none of these saves.
    bool IsBottleUnlocked(std::string_view name) const;
    bool IsBgUnlocked(std::string_view name) const;
    bool IsCapUnlocked(std::string_view name) const;
    void UnlockBottle(std::string_view name);
    void UnlockBg(std::string_view name);
    void UnlockCap(std::string_view name);

    friend bool operator==(const RecordData&, const RecordData&);

    // Saved fields, in file order.
    std::int32_t totalADNum = 0;
    std::vector<bool> GetRMB;
    std::int32_t bottleFull = 0;
    std::int32_t colorWrong = 0;
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;  // day, hour and month all 0: no daily login check yet
    std::int32_t RedEnvelopeInterval = 2;
    float LeftTime = 0.0f;
    std::int32_t SpeedUpScale = 1;
    std::int32_t loginDayNum = 1;
    std::int32_t GETRewardTimes = 0;
    std::int32_t NormalChallengeIndex = 0;
    // Local time as a 64-bit binary date-time: UTC 100-ns ticks since 0001-01-01 with bit 63 set.
    std::int64_t offLineTime = 0;
    bool RestBtnClicked = false;
    std::int32_t CoinUnlockItemsGetNums = 0;

    RecordData_Account Account;
    RecordData_Level Level;

private:
    friend class JsonPrivateResolver;

    std::int32_t curLevelIndex = 0;
    std::int32_t coinCount = 0;
    std::int32_t undoTimes = 5;
    std::int32_t bottleAmount = 0;
    std::optional<std::string> selectedBottleName;
    std::vector<std::string> unlockedBottleNames;
    std::optional<std::string> selectedBgName;
    std::vector<std::string> unlockBgNames;
    std::optional<std::string> selectCapName;
    std::vector<std::string> unlockedCapNames;
    double cashPool = 0.0;
    RewardFlags normalChallengeRewardGet{};
};

// The file form (JsonPrivateResolver), found by nlohmann::json through argument lookup.
void to_json(nlohmann::ordered_json& json, const RecordData& record);
void from_json(const nlohmann::ordered_json& json, RecordData& record);

}  // namespace corvane

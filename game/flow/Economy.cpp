/*
 * Applies the coin, skip-level and reward rules to a player record and the numbers passed in,
 * keeping no state of its own. The red dot and the coin suggestion read the same price and item
 * limit but take opposite sides of the price: the dot needs enough coins, the suggestion too few.
 */
#include "game/flow/Economy.h"

#include <algorithm>
#include <limits>

#include "platform/loc/Loc.h"

namespace game {

// The sum is made in 64 bits because two 32-bit values could overflow before the clamp. The lower
// bound only keeps the cast in range, so a negative amount can take the balance below zero here.
void Economy::GrantCoins(corvane::RecordData& record, std::int32_t amount) {
    const std::int64_t total = std::int64_t{record.CoinCount()} + amount;
    const std::int64_t clamped = std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                          corvane::RecordData::MaxCoinCount);
    record.SetCoinCount(static_cast<std::int32_t>(clamped));
}

bool Economy::ShowAffordableRedDot(const corvane::RecordData& record, const GameConfig& config) {
    return record.CoinCount() >= config.bugCoinCostInShop &&
           record.CoinUnlockItemsGetNums < config.coinUnlockItems;
}

std::optional<std::string> Economy::CoinSuggestion(std::int32_t levelIndex, const corvane::RecordData& record,
                                                   const GameConfig& config) {
    constexpr std::int32_t kFirstSuggestedLevel = 2;
    if (levelIndex < kFirstSuggestedLevel) {
        return std::nullopt;
    }
    // Having exactly the price already counts as affordable, so the difference below is at least
    // 1. With a price of 1000 and 650 coins the text carries 350.
    if (record.CoinCount() >= config.bugCoinCostInShop ||
        record.CoinUnlockItemsGetNums >= config.coinUnlockItems) {
        return std::string();
    }
    return engine::Loc::Get("idt_CoinSuggest1") +
           std::to_string(config.bugCoinCostInShop - record.CoinCount()) +
           engine::Loc::Get("idt_CoinSuggest2");
}

bool Economy::SkipLevelUnlocked(std::int32_t curLevelIndex, const GameConfig& config) {
    // The setting is a level number counted from 1 and the argument an index from 0: a setting of
    // 5 unlocks at index 4.
    return curLevelIndex >= config.skipLevelUnlockLevel - 1;
}

const ChallengeRewardData* Economy::ChallengeReward(const PuzzleDatabase& database,
                                                    std::int32_t challengeLevelIndex) {
    // The remainder of a negative number is negative in C++, so the cycle is added and the
    // remainder taken again. With a cycle of 14, index 15 gives day 1 and index -1 gives day 13.
    const int day =
        ((challengeLevelIndex % ChallengeRewardCycle) + ChallengeRewardCycle) % ChallengeRewardCycle;
    if (day >= static_cast<int>(database.challengeRewardDatas.size())) {
        return nullptr;
    }
    return &database.challengeRewardDatas[static_cast<std::size_t>(day)];
}

void Economy::GrantDefaultCosmetics(corvane::RecordData& record, const PuzzleDatabase& database) {
    // Owned backgrounds alone mark a player as already set up; skins and caps are not looked at.
    // Without a background in the database nothing is granted, not even a skin or cap.
    if (!record.UnlockBgNames().empty() || database.BackGrounds.empty()) {
        return;
    }
    const std::string& background = database.BackGrounds.front().Name;
    if (record.IsBgUnlocked(background)) {
        return;
    }
    record.UnlockBg(background);
    record.SetSelectedBgName(background);
    if (!database.Skins.empty()) {
        record.UnlockBottle(database.Skins.front().Name);
        record.SetSelectedBottleName(database.Skins.front().Name);
    }
    if (!database.Caps.empty()) {
        record.UnlockCap(database.Caps.front().Name);
        record.SetSelectCapName(database.Caps.front().Name);
    }
}

}  // namespace game

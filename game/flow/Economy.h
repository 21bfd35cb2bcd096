#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/record/RecordData.h"
#include "game/board/model/CatalogueData.h"
#include "game/board/model/PuzzleDatabase.h"
#include "game/flow/GameConfig.h"

namespace game {

// The coin rules that the pages share. Each rule takes the record and the numbers it reads, so
// the pages pass RecordManager::Data() and ConfigManager::GameConfig().
class Economy {
public:
    // Adds the grant to the balance; the record caps it at 99999 and announces "OnCoinUpdate".
    static void GrantCoins(corvane::RecordData& record, std::int32_t amount);

    // The red dot on the shop buttons: the player can afford an item and is still being nudged.
    static bool ShowAffordableRedDot(const corvane::RecordData& record, const GameConfig& config);

    // The level complete page's nudge towards the shop, from level index 2 on: the two terms
    // around the coins still missing, or "" when no nudge is due. Nothing below index 2, where
    // the page leaves its text as it is.
    static std::optional<std::string> CoinSuggestion(std::int32_t levelIndex,
                                                     const corvane::RecordData& record,
                                                     const GameConfig& config);

    // The skip-level aid is offered from the level numbered skipLevelUnlockLevel on.
    static bool SkipLevelUnlocked(std::int32_t curLevelIndex, const GameConfig& config);

    // What winning challenge level challengeLevelIndex pays: the rewards repeat every two weeks.
    // nullptr when the database has no reward for that day.
    static const ChallengeRewardData* ChallengeReward(const PuzzleDatabase& database,
                                                      std::int32_t challengeLevelIndex);

    // On a first start: entry 0 of the backgrounds, skins and caps unlocked and selected (not
    // saved). Nothing when the player already owns a background.
    static void GrantDefaultCosmetics(corvane::RecordData& record, const PuzzleDatabase& database);
};

}  // namespace game

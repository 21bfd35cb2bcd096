#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace game {

// The game's tunable economy and layout numbers. Members missing from the asset keep these
// defaults, which are those of a new asset.
struct GameConfig {
    static constexpr std::string_view kTypeName = "GameConfig";

    // Coin price of every shop item; also the threshold of the red dots and the coin suggestion.
    std::int32_t bugCoinCostInShop = 1000;
    std::int32_t watchCoinGainInShop = 500;
    // Level complete page: the plain collect button and the reward-video button.
    std::int32_t normalCoinGain = 500;
    std::int32_t watchCoinGain = 500;
    std::int32_t noRedEnvelopeLevels = 5;       // kept for the designers; the game does not read it
    std::int32_t insertJumpLevel = 6;           // likewise
    std::int32_t bottleFinishInInsertJump = 3;  // likewise
    std::int32_t bottleMinNum = 5;              // likewise
    // Seconds of speed-up each speed-up reward video adds.
    float baseSpeedUpTime = 10.0f;
    std::int32_t emptyBottleLimit = 5;  // kept for the designers; the game does not read it
    // The skip-level aid is offered from the level numbered this on (index this - 1).
    std::int32_t skipLevelUnlockLevel = 5;
    // Bottle rows as fractions of the screen height.
    float bottlePosOneRow = 0.5f;
    float bottlePosTwoRow1 = 0.66f;
    float bottlePosTowRow2 = 0.38f;
    // How many items the red dots and the coin suggestion nudge the player to buy.
    std::int32_t coinUnlockItems = 6;
};

// A member that does not fit its field (text, a fraction for a count) makes the asset unreadable.
void from_json(const nlohmann::ordered_json& json, GameConfig& config);

}  // namespace game

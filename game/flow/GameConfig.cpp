#include "game/flow/GameConfig.h"

namespace game {

void from_json(const nlohmann::ordered_json& json, GameConfig& config) {
    const GameConfig defaults;
    config.bugCoinCostInShop = json.value("bugCoinCostInShop", defaults.bugCoinCostInShop);
    config.watchCoinGainInShop = json.value("watchCoinGainInShop", defaults.watchCoinGainInShop);
    config.normalCoinGain = json.value("normalCoinGain", defaults.normalCoinGain);
    config.watchCoinGain = json.value("watchCoinGain", defaults.watchCoinGain);
    config.noRedEnvelopeLevels = json.value("noRedEnvelopeLevels", defaults.noRedEnvelopeLevels);
    config.insertJumpLevel = json.value("insertJumpLevel", defaults.insertJumpLevel);
    config.bottleFinishInInsertJump =
        json.value("bottleFinishInInsertJump", defaults.bottleFinishInInsertJump);
    config.bottleMinNum = json.value("bottleMinNum", defaults.bottleMinNum);
    config.baseSpeedUpTime = json.value("baseSpeedUpTime", defaults.baseSpeedUpTime);
    config.emptyBottleLimit = json.value("emptyBottleLimit", defaults.emptyBottleLimit);
    config.skipLevelUnlockLevel = json.value("skipLevelUnlockLevel", defaults.skipLevelUnlockLevel);
    config.bottlePosOneRow = json.value("bottlePosOneRow", defaults.bottlePosOneRow);
    config.bottlePosTwoRow1 = json.value("bottlePosTwoRow1", defaults.bottlePosTwoRow1);
    config.bottlePosTowRow2 = json.value("bottlePosTowRow2", defaults.bottlePosTowRow2);
    config.coinUnlockItems = json.value("coinUnlockItems", defaults.coinUnlockItems);
}

}  // namespace game

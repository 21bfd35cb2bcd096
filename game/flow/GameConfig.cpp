/*
 * Maps the JSON members of the game configuration asset onto the fields of GameConfig through one
 * table of names and member pointers, which from_json hands the object to.
 */
#include "game/flow/GameConfig.h"

#include "platform/base/JsonFields.h"

namespace game {
namespace {

using engine::JsonField;

// Each string is the key in the asset and must match it letter for letter, including spellings
// such as bottlePosTowRow2. A new field needs an entry here, or the asset cannot change its
// default.
constexpr engine::JsonFieldList kGameConfigFields{
    JsonField{"bugCoinCostInShop", &GameConfig::bugCoinCostInShop},
    JsonField{"watchCoinGainInShop", &GameConfig::watchCoinGainInShop},
    JsonField{"normalCoinGain", &GameConfig::normalCoinGain},
    JsonField{"watchCoinGain", &GameConfig::watchCoinGain},
    JsonField{"noRedEnvelopeLevels", &GameConfig::noRedEnvelopeLevels},
    JsonField{"insertJumpLevel", &GameConfig::insertJumpLevel},
    JsonField{"bottleFinishInInsertJump", &GameConfig::bottleFinishInInsertJump},
    JsonField{"bottleMinNum", &GameConfig::bottleMinNum},
    JsonField{"baseSpeedUpTime", &GameConfig::baseSpeedUpTime},
    JsonField{"emptyBottleLimit", &GameConfig::emptyBottleLimit},
    JsonField{"skipLevelUnlockLevel", &GameConfig::skipLevelUnlockLevel},
    JsonField{"bottlePosOneRow", &GameConfig::bottlePosOneRow},
    JsonField{"bottlePosTwoRow1", &GameConfig::bottlePosTwoRow1},
    JsonField{"bottlePosTowRow2", &GameConfig::bottlePosTowRow2},
    JsonField{"coinUnlockItems", &GameConfig::coinUnlockItems}};

}  // namespace

// The JSON library finds this by argument-dependent lookup, so it has to stay in the namespace of
// GameConfig.
void from_json(const nlohmann::ordered_json& json, GameConfig& config) {
    kGameConfigFields.Read(json, config);
}

}  // namespace game

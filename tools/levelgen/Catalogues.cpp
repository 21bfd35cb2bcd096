/*
 * Fills the parts of the puzzle database that are fixed tables or follow from a count, with no
 * randomness. An entry's position in its name array is also the number in its sprite names, so the
 * arrays and the drawn sprites must keep the same order. Skins, caps and backgrounds are appended,
 * while the other tables are replaced, so those three lists must be empty on entry.
 */
#include "tools/levelgen/Catalogues.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

namespace levelgen {
namespace {

// The order ties names to pictures: Amber is at index 3 and gets "skin_3" and "shop_skin_3".
// Inserting a name in the middle would shift the pictures of all names after it.
constexpr std::array SkinNames{"default", "Crystal", "Frost", "Amber", "Jade", "Royal"};
constexpr std::array CapNames{"default", "Cork", "Crown", "Silver", "Ruby", "Leaf"};
constexpr std::array BgNames{"default", "Ocean", "Sunset", "Forest", "Night", "Candy"};
// Every glass skin is drawn around the same water column, so one water sprite fits them all.
constexpr std::string_view SharedWaterSprite = "water_mask";

// Two weeks of the sign-in calendar: small rewards on days 1-6, a skin or a background on day 7.
const std::array<game::ChallengeRewardData, 14> Rewards{{
    {game::RewardType::Bottle, 1},
    {game::RewardType::UndoTime, 2},
    {game::RewardType::Bottle, 1},
    {game::RewardType::UndoTime, 3},
    {game::RewardType::Bottle, 2},
    {game::RewardType::UndoTime, 3},
    {game::RewardType::BottleSkin, 1},
    {game::RewardType::Bottle, 1},
    {game::RewardType::UndoTime, 2},
    {game::RewardType::Bottle, 2},
    {game::RewardType::UndoTime, 3},
    {game::RewardType::Bottle, 2},
    {game::RewardType::UndoTime, 5},
    {game::RewardType::Background, 1},
}};

// The normal-challenge series opens every 15 levels from level 10 on.
constexpr int FirstNormalChallengeLevel = 10;
// Index 0 opens at level 10, index 1 at 25, and index 14 at 10 + 14 * 15 = 220.
constexpr int NormalChallengeSpacing = 15;

}  // namespace

void FillCatalogues(game::PuzzleDatabase& database, int normalChallengeLevels) {
    for (std::size_t i = 0; i < SkinNames.size(); ++i) {
        database.Skins.push_back(game::BottleSkinData{SkinNames[i], fmt::format("skin_{}", i),
                                                      std::string(SharedWaterSprite),
                                                      fmt::format("shop_skin_{}", i)});
    }
    for (std::size_t i = 0; i < CapNames.size(); ++i) {
        database.Caps.push_back(
            game::CapData{CapNames[i], fmt::format("cap_{}", i), fmt::format("shop_cap_{}", i), 0});
    }
    for (std::size_t i = 0; i < BgNames.size(); ++i) {
        database.BackGrounds.push_back(
            game::BgData{BgNames[i], fmt::format("bg_{}", i), fmt::format("shop_bg_{}", i), 1});
    }
    database.cashRules = {
        {1, 30, 1, 0, 10},    {2, 50, 2, 5, 30},    {3, 100, 3, 10, 60},
        {4, 200, 5, 20, 100}, {5, 500, 7, 30, 200}, {6, 1000, 14, 50, 300},
    };
    database.challengeRewardDatas.assign(Rewards.begin(), Rewards.end());
    // These three lists run in parallel: index i means the same normal-challenge level in each.
    // They are cleared and filled together so their lengths stay equal, and a count of 0 leaves
    // all three empty.
    database.normalChallengeUnlockLevels.clear();
    database.previewImage.clear();
    database.previewDetailImage.clear();
    for (int i = 0; i < normalChallengeLevels; ++i) {
        database.normalChallengeUnlockLevels.push_back(FirstNormalChallengeLevel +
                                                       i * NormalChallengeSpacing);
        database.previewImage.push_back(fmt::format("nc_preview_{}", i));
        database.previewDetailImage.push_back(fmt::format("nc_preview_detail_{}", i));
    }
}

}  // namespace levelgen

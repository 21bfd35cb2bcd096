#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

// Records of the puzzle database's cosmetic catalogues, rewards and cash rules. Sprites are image
// asset names, empty when unset.
namespace game {

struct BottleSkinData {
    std::string Name = "default";
    std::string BottleSprite;      // glass
    std::string WaterSprite;       // water mask
    std::string SkinInShopSprite;  // shop icon
};

struct CapData {
    std::string Name = "default";
    std::string CapSprite;
    std::string CapInShopSprite;
    std::int32_t DrawMode = 0;  // 0 simple, 1 sliced, 2 tiled
};

struct BgData {
    std::string Name = "default";
    std::string BgSprite;
    std::string BgInShopSprite;
    std::int32_t DrawMode = 0;  // drawn sliced when 1, tiled otherwise
};

struct CashRuleData {
    std::int32_t degree = 0;
    std::int32_t cash = 0;
    std::int32_t logindaylimit = 0;
    std::int32_t videonumlimiit = 0;
    std::int32_t levellimit = 0;
};

enum class RewardType : std::int32_t { Bottle = 0, UndoTime = 1, BottleSkin = 2, Background = 3 };

// Bottle and UndoTime grant RewardIndex extra bottles or undos; BottleSkin and Background name the
// entry RewardIndex of Skins or BackGrounds.
struct ChallengeRewardData {
    game::RewardType RewardType = RewardType::Bottle;
    std::int32_t RewardIndex = 1;
};

void from_json(const nlohmann::ordered_json& json, BottleSkinData& skin);
void to_json(nlohmann::ordered_json& json, const BottleSkinData& skin);
void from_json(const nlohmann::ordered_json& json, CapData& cap);
void to_json(nlohmann::ordered_json& json, const CapData& cap);
void from_json(const nlohmann::ordered_json& json, BgData& background);
void to_json(nlohmann::ordered_json& json, const BgData& background);
void from_json(const nlohmann::ordered_json& json, CashRuleData& rule);
void to_json(nlohmann::ordered_json& json, const CashRuleData& rule);
void from_json(const nlohmann::ordered_json& json, RewardType& type);
void to_json(nlohmann::ordered_json& json, const RewardType& type);
void from_json(const nlohmann::ordered_json& json, ChallengeRewardData& reward);
void to_json(nlohmann::ordered_json& json, const ChallengeRewardData& reward);

}  // namespace game

/*
 * Converts the catalogue, reward and cash rule records to and from JSON. Each record has one
 * constexpr table that pairs JSON keys with members, and its from_json and to_json both go through
 * that table, so reading and writing cannot drift apart. Reward kinds are the exception: they are
 * stored as numbers and checked against the enum's range on the way in.
 */
#include "game/board/model/CatalogueData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/base/JsonFields.h"

namespace game {
namespace {

using engine::JsonField;
using engine::JsonFieldList;

// The key strings are the stored format. Changing one, even just its spelling, changes what is
// read from existing data as well as what is written.
constexpr JsonFieldList kSkinFields{JsonField{"Name", &BottleSkinData::Name},
                                    JsonField{"BottleSprite", &BottleSkinData::BottleSprite},
                                    JsonField{"WaterSprite", &BottleSkinData::WaterSprite},
                                    JsonField{"SkinInShopSprite", &BottleSkinData::SkinInShopSprite}};

constexpr JsonFieldList kCapFields{
    JsonField{"Name", &CapData::Name}, JsonField{"CapSprite", &CapData::CapSprite},
    JsonField{"CapInShopSprite", &CapData::CapInShopSprite}, JsonField{"DrawMode", &CapData::DrawMode}};

constexpr JsonFieldList kBackgroundFields{
    JsonField{"Name", &BgData::Name}, JsonField{"BgSprite", &BgData::BgSprite},
    JsonField{"BgInShopSprite", &BgData::BgInShopSprite}, JsonField{"DrawMode", &BgData::DrawMode}};

constexpr JsonFieldList kCashRuleFields{JsonField{"degree", &CashRuleData::degree},
                                        JsonField{"cash", &CashRuleData::cash},
                                        JsonField{"logindaylimit", &CashRuleData::logindaylimit},
                                        JsonField{"videonumlimiit", &CashRuleData::videonumlimiit},
                                        JsonField{"levellimit", &CashRuleData::levellimit}};

constexpr JsonFieldList kRewardFields{JsonField{"RewardType", &ChallengeRewardData::RewardType},
                                      JsonField{"RewardIndex", &ChallengeRewardData::RewardIndex}};

}  // namespace

// The JSON library finds these overloads by argument-dependent lookup, so they have to stay in the
// namespace of the records they convert.
void from_json(const nlohmann::ordered_json& json, BottleSkinData& skin) {
    kSkinFields.Read(json, skin);
}

void to_json(nlohmann::ordered_json& json, const BottleSkinData& skin) {
    kSkinFields.Write(json, skin);
}

void from_json(const nlohmann::ordered_json& json, CapData& cap) {
    kCapFields.Read(json, cap);
}

void to_json(nlohmann::ordered_json& json, const CapData& cap) {
    kCapFields.Write(json, cap);
}

void from_json(const nlohmann::ordered_json& json, BgData& background) {
    kBackgroundFields.Read(json, background);
}

void to_json(nlohmann::ordered_json& json, const BgData& background) {
    kBackgroundFields.Write(json, background);
}

void from_json(const nlohmann::ordered_json& json, CashRuleData& rule) {
    kCashRuleFields.Read(json, rule);
}

void to_json(nlohmann::ordered_json& json, const CashRuleData& rule) {
    kCashRuleFields.Write(json, rule);
}

// Without this overload the JSON library would cast any number to the enum unchecked. The test
// relies on Bottle (0) and Background (3) being the lowest and highest values with no gaps: 3 is
// accepted, while 4 and -1 throw and leave type unchanged. A kind added after Background needs the
// upper bound moved.
void from_json(const nlohmann::ordered_json& json, RewardType& type) {
    const int value = engine::ReadJsonNumber<int>(json);
    if (value < static_cast<int>(RewardType::Bottle) || value > static_cast<int>(RewardType::Background)) {
        throw std::invalid_argument("RewardType " + std::to_string(value) + " is not a reward kind");
    }
    type = static_cast<RewardType>(value);
}

// The number itself is stored, so renumbering the enumerators would change the meaning of data
// already written.
void to_json(nlohmann::ordered_json& json, const RewardType& type) {
    json = static_cast<int>(type);
}

void from_json(const nlohmann::ordered_json& json, ChallengeRewardData& reward) {
    kRewardFields.Read(json, reward);
}

void to_json(nlohmann::ordered_json& json, const ChallengeRewardData& reward) {
    kRewardFields.Write(json, reward);
}

}  // namespace game

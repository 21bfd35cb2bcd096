/*
 * Converts bottle skins, caps, backgrounds, cash rules and challenge rewards to and from JSON. The
 * JSON library finds these from_json and to_json overloads by argument type, so callers convert
 * whole records or lists of them without naming a function. Reading goes field by field through
 * ReadOptional, while writing puts out every field. Reward kinds travel as numbers and are
 * range-checked on the way in.
 */
#include "game/board/CatalogueData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/board/JsonFields.h"

namespace game {

using json_fields::ReadOptional;

// The key strings are the data format: each must match its partner in to_json, or a saved record
// loses that field when it is read back.
void from_json(const nlohmann::ordered_json& json, BottleSkinData& skin) {
    ReadOptional(json, "Name", skin.Name);
    ReadOptional(json, "BottleSprite", skin.BottleSprite);
    ReadOptional(json, "WaterSprite", skin.WaterSprite);
    ReadOptional(json, "SkinInShopSprite", skin.SkinInShopSprite);
}

void to_json(nlohmann::ordered_json& json, const BottleSkinData& skin) {
    // An ordered_json keeps its keys in the order of this list, so moving a line changes the
    // written output.
    json = nlohmann::ordered_json{{"Name", skin.Name},
                                  {"BottleSprite", skin.BottleSprite},
                                  {"WaterSprite", skin.WaterSprite},
                                  {"SkinInShopSprite", skin.SkinInShopSprite}};
}

void from_json(const nlohmann::ordered_json& json, CapData& cap) {
    ReadOptional(json, "Name", cap.Name);
    ReadOptional(json, "CapSprite", cap.CapSprite);
    ReadOptional(json, "CapInShopSprite", cap.CapInShopSprite);
    ReadOptional(json, "DrawMode", cap.DrawMode);
}

void to_json(nlohmann::ordered_json& json, const CapData& cap) {
    json = nlohmann::ordered_json{{"Name", cap.Name},
                                  {"CapSprite", cap.CapSprite},
                                  {"CapInShopSprite", cap.CapInShopSprite},
                                  {"DrawMode", cap.DrawMode}};
}

void from_json(const nlohmann::ordered_json& json, BgData& background) {
    ReadOptional(json, "Name", background.Name);
    ReadOptional(json, "BgSprite", background.BgSprite);
    ReadOptional(json, "BgInShopSprite", background.BgInShopSprite);
    ReadOptional(json, "DrawMode", background.DrawMode);
}

void to_json(nlohmann::ordered_json& json, const BgData& background) {
    json = nlohmann::ordered_json{{"Name", background.Name},
                                  {"BgSprite", background.BgSprite},
                                  {"BgInShopSprite", background.BgInShopSprite},
                                  {"DrawMode", background.DrawMode}};
}

void from_json(const nlohmann::ordered_json& json, CashRuleData& rule) {
    ReadOptional(json, "degree", rule.degree);
    ReadOptional(json, "cash", rule.cash);
    ReadOptional(json, "logindaylimit", rule.logindaylimit);
    // This key is spelled the same in both directions; changing one side alone would break the
    // round trip.
    ReadOptional(json, "videonumlimiit", rule.videonumlimiit);
    ReadOptional(json, "levellimit", rule.levellimit);
}

void to_json(nlohmann::ordered_json& json, const CashRuleData& rule) {
    json = nlohmann::ordered_json{{"degree", rule.degree},
                                  {"cash", rule.cash},
                                  {"logindaylimit", rule.logindaylimit},
                                  {"videonumlimiit", rule.videonumlimiit},
                                  {"levellimit", rule.levellimit}};
}

void from_json(const nlohmann::ordered_json& json, RewardType& type) {
    const int value = json_fields::ReadNumber<int>(json);
    // Both ends are allowed, and the test relies on Bottle having the lowest number and Background
    // the highest. A number outside throws before type is assigned, so type keeps its old value.
    if (value < static_cast<int>(RewardType::Bottle) || value > static_cast<int>(RewardType::Background)) {
        throw std::invalid_argument("RewardType " + std::to_string(value) + " is not a reward kind");
    }
    type = static_cast<RewardType>(value);
}

void to_json(nlohmann::ordered_json& json, const RewardType& type) {
    // The library would convert an enum to and from a bare number by itself, but without the range
    // check done on reading.
    json = static_cast<int>(type);
}

void from_json(const nlohmann::ordered_json& json, ChallengeRewardData& reward) {
    ReadOptional(json, "RewardType", reward.RewardType);
    ReadOptional(json, "RewardIndex", reward.RewardIndex);
}

void to_json(nlohmann::ordered_json& json, const ChallengeRewardData& reward) {
    // The kind is written as its number: kind 1 with index 2 becomes
    // {"RewardType":1,"RewardIndex":2}.
    json = nlohmann::ordered_json{{"RewardType", reward.RewardType}, {"RewardIndex", reward.RewardIndex}};
}

}  // namespace game

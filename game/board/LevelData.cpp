/*
 * Converts level records between JSON and their structs, and answers two counting questions about
 * a level. Reading goes through json_fields: an absent optional member keeps the struct's default,
 * and one that does not fit is thrown as an error whose path grows on its way out from layer to
 * bottle to level. The two level types share one pair of templates for their common members, and
 * LevelData adds its own flag on top.
 */
#include "game/board/LevelData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/board/JsonFields.h"

namespace game {
namespace {

// Counts layers and does not sum their amounts. The fraction is cut off before comparing, so
// layers of 2.0, 2.7 and 3.0 give 2 for block 2.
template <typename Level>
int CountBlocks(const Level& level, int block) {
    int count = 0;
    for (const auto& bottle : level.BottleData) {
        for (const auto& layer : bottle.WaterLayers) {
            // Compared as doubles: an asset's amount may be far outside the int range.
            if (std::trunc(static_cast<double>(layer.Amount)) == static_cast<double>(block)) {
                ++count;
            }
        }
    }
    return count;
}

// Works on either level type by member name, without a common base. Members are written one by
// one, so when one throws, those before it are already changed and the level is only partly read.
template <typename Level>
void ReadLevelFields(const nlohmann::ordered_json& json, Level& level) {
    using json_fields::ReadOptional;
    ReadOptional(json, "FullBottleCount", level.FullBottleCount);
    ReadOptional(json, "EmptyBottleCount", level.EmptyBottleCount);
    ReadOptional(json, "TwoColorBlockCount", level.TwoColorBlockCount);
    ReadOptional(json, "ThreeColorBlockCount", level.ThreeColorBlockCount);
    ReadOptional(json, "Solution", level.Solution);
    ReadOptional(json, "BottleData", level.BottleData);
    ReadOptional(json, "restrictType", level.restrictType);
    ReadOptional(json, "steps", level.steps);
    ReadOptional(json, "time", level.time);
    ReadOptional(json, "bottles", level.bottles);
}

// Each key must match its twin in ReadLevelFields: a name changed on one side only would not fail,
// as the reader takes the member for absent and keeps the default.
template <typename Level>
void WriteLevelFields(nlohmann::ordered_json& json, const Level& level) {
    json["FullBottleCount"] = level.FullBottleCount;
    json["EmptyBottleCount"] = level.EmptyBottleCount;
    json["TwoColorBlockCount"] = level.TwoColorBlockCount;
    json["ThreeColorBlockCount"] = level.ThreeColorBlockCount;
    json["Solution"] = level.Solution;
    json["BottleData"] = level.BottleData;
    json["restrictType"] = level.restrictType;
    json["steps"] = level.steps;
    json["time"] = level.time;
    json["bottles"] = level.bottles;
}

}  // namespace

// The sum is made in 64 bits and then clamped, so 2147483647 full bottles and 1 empty one give
// 2147483647 instead of overflowing.
int LevelData::BottleCount() const {
    const std::int64_t count = std::int64_t{FullBottleCount} + EmptyBottleCount;
    return static_cast<int>(
        std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int LevelData::GetRealColorBlockCount(int block) const {
    return CountBlocks(*this, block);
}
int ChallengeLevelData::GetRealColorBlockCount(int block) const {
    return CountBlocks(*this, block);
}

// Both members are required. Callers further out prepend their place to the error, which can end
// as "BottleData[2].WaterLayers[0].Amount: missing".
void from_json(const nlohmann::ordered_json& json, WaterLayer& layer) {
    json_fields::ReadRequired(json, "Amount", layer.Amount);
    json_fields::ReadRequired(json, "ColorIndex", layer.ColorIndex);
}

void to_json(nlohmann::ordered_json& json, const WaterLayer& layer) {
    json = nlohmann::ordered_json{{"Amount", layer.Amount}, {"ColorIndex", layer.ColorIndex}};
}

// The check takes Time as the lowest and None as the highest enumerator, with no gaps between
// them. The plain exception has no path; ReadOptional adds the member's name.
void from_json(const nlohmann::ordered_json& json, RestrictType& type) {
    const int value = json_fields::ReadNumber<int>(json);
    if (value < static_cast<int>(RestrictType::Time) || value > static_cast<int>(RestrictType::None)) {
        throw std::invalid_argument("restrictType " + std::to_string(value) + " is not a restriction");
    }
    type = static_cast<RestrictType>(value);
}

// Stored as its number, so renumbering the enumerators changes what existing assets mean.
void to_json(nlohmann::ordered_json& json, const RestrictType& type) {
    json = static_cast<int>(type);
}

void from_json(const nlohmann::ordered_json& json, BottleData& bottle) {
    json_fields::ReadOptional(json, "WaterLayers", bottle.WaterLayers);
}

void to_json(nlohmann::ordered_json& json, const BottleData& bottle) {
    json = nlohmann::ordered_json{{"WaterLayers", bottle.WaterLayers}};
}

void from_json(const nlohmann::ordered_json& json, LevelData& level) {
    ReadLevelFields(json, level);
    json_fields::ReadOptional(json, "isNormalChallenge", level.isNormalChallenge);
}

void to_json(nlohmann::ordered_json& json, const LevelData& level) {
    // Starts from an empty object, since anything json held before would otherwise remain or make
    // the keyed writes throw.
    json = nlohmann::ordered_json::object();
    WriteLevelFields(json, level);
    json["isNormalChallenge"] = level.isNormalChallenge;
}

// An isNormalChallenge member in the JSON is ignored here.
void from_json(const nlohmann::ordered_json& json, ChallengeLevelData& level) {
    ReadLevelFields(json, level);
}

void to_json(nlohmann::ordered_json& json, const ChallengeLevelData& level) {
    json = nlohmann::ordered_json::object();
    WriteLevelFields(json, level);
}

}  // namespace game

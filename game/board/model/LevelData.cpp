/*
 * Reads and writes level definitions as JSON and answers two questions about them: how many
 * bottles they lay out and how many layers have a given size. The normal and challenge level types
 * are separate structs with nearly the same members, so templates hold the shared field table and
 * the counting loop once for both. Conversion nests: a level's table reaches its bottles, a
 * bottle's table its layers.
 */
#include "game/board/model/LevelData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/JsonFields.h"

namespace game {
namespace {

// Fractions are cut off, not rounded: layers of 2.0, 2.9 and 3.0 give a count of 2 for block 2 and
// of 1 for block 3. Layers are counted one by one, so two adjacent ones of the same colour are not
// added together.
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

// The members LevelData and the challenge asset type share, in the file's order.
template <typename Level>
constexpr auto LevelFields() {
    // A pointer to member belongs to one struct, so the table is built per level type. A field
    // added here must exist under the same name in both structs.
    return engine::JsonFieldList{engine::JsonField{"FullBottleCount", &Level::FullBottleCount},
                                 engine::JsonField{"EmptyBottleCount", &Level::EmptyBottleCount},
                                 engine::JsonField{"TwoColorBlockCount", &Level::TwoColorBlockCount},
                                 engine::JsonField{"ThreeColorBlockCount", &Level::ThreeColorBlockCount},
                                 engine::JsonField{"Solution", &Level::Solution},
                                 engine::JsonField{"BottleData", &Level::BottleData},
                                 engine::JsonField{"restrictType", &Level::restrictType},
                                 engine::JsonField{"steps", &Level::steps},
                                 engine::JsonField{"time", &Level::time},
                                 engine::JsonField{"bottles", &Level::bottles}};
}

// Kept out of the shared table because ChallengeLevelData has no such member and the template
// would not compile for it.
constexpr engine::JsonFieldList kNormalChallengeFields{
    engine::JsonField{"isNormalChallenge", &LevelData::isNormalChallenge}};

// A layer means nothing without both its amount and its colour.
constexpr engine::JsonFieldList kWaterLayerFields{engine::JsonField{"Amount", &WaterLayer::Amount},
                                                  engine::JsonField{"ColorIndex", &WaterLayer::ColorIndex}};

constexpr engine::JsonFieldList kBottleFields{engine::JsonField{"WaterLayers", &BottleData::WaterLayers}};

}  // namespace

int LevelData::BottleCount() const {
    // Added in 64 bits because two large counts would overflow an int: 2147483647 + 1 becomes
    // 2147483648 here and is then clamped to 2147483647. The clamp also makes the narrowing cast
    // keep its value.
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

void from_json(const nlohmann::ordered_json& json, WaterLayer& layer) {
    // The missing member mode is passed explicitly here; the other readers in this namespace use
    // the default.
    kWaterLayerFields.Read(json, layer, engine::MissingMember::Fail);
}

void to_json(nlohmann::ordered_json& json, const WaterLayer& layer) {
    kWaterLayerFields.Write(json, layer);
}

void from_json(const nlohmann::ordered_json& json, RestrictType& type) {
    const int value = engine::ReadJsonNumber<int>(json);
    // Time (0) and None (3) must stay the lowest and highest values with no gaps. Anything outside
    // them throws before the cast, so type keeps its old value.
    if (value < static_cast<int>(RestrictType::Time) || value > static_cast<int>(RestrictType::None)) {
        throw std::invalid_argument("restrictType " + std::to_string(value) + " is not a restriction");
    }
    type = static_cast<RestrictType>(value);
}

void to_json(nlohmann::ordered_json& json, const RestrictType& type) {
    json = static_cast<int>(type);
}

void from_json(const nlohmann::ordered_json& json, BottleData& bottle) {
    kBottleFields.Read(json, bottle);
}

void to_json(nlohmann::ordered_json& json, const BottleData& bottle) {
    kBottleFields.Write(json, bottle);
}

void from_json(const nlohmann::ordered_json& json, LevelData& level) {
    // Both tables read the same JSON object, so isNormalChallenge sits beside the shared members
    // and not in an object of its own.
    LevelFields<LevelData>().Read(json, level);
    kNormalChallengeFields.Read(json, level);
}

void to_json(nlohmann::ordered_json& json, const LevelData& level) {
    // An ordered_json keeps insertion order, so the order of these two calls puts
    // isNormalChallenge after the shared members.
    LevelFields<LevelData>().Write(json, level);
    kNormalChallengeFields.Write(json, level);
}

void from_json(const nlohmann::ordered_json& json, ChallengeLevelData& level) {
    LevelFields<ChallengeLevelData>().Read(json, level);
}

void to_json(nlohmann::ordered_json& json, const ChallengeLevelData& level) {
    LevelFields<ChallengeLevelData>().Write(json, level);
}

}  // namespace game

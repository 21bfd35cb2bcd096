#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/board/model/WaterLayer.h"

namespace game {

enum class RestrictType : std::int32_t { Time = 0, Steps = 1, Bottles = 2, None = 3 };

// One filled bottle of a level definition: its layers listed from the top layer down, in whole units.
struct BottleData {
    std::vector<WaterLayer> WaterLayers;
};

// One puzzle. Bottle i (0-based) of the board takes BottleData[i] when i < FullBottleCount; the
// EmptyBottleCount bottles after them start empty.
struct LevelData {
    std::int32_t FullBottleCount = 2;
    std::int32_t EmptyBottleCount = 2;
    std::int32_t TwoColorBlockCount = 0;    // GetRealColorBlockCount(2), kept for the designers
    std::int32_t ThreeColorBlockCount = 0;  // GetRealColorBlockCount(3), likewise
    std::string Solution;                   // authoring note; the game does not read it
    std::vector<game::BottleData> BottleData;
    RestrictType restrictType = RestrictType::None;
    std::int32_t steps = 0;    // move limit of a Steps level
    std::int32_t time = 0;     // seconds of a Time level
    std::int32_t bottles = 0;  // authoring note of a Bottles level; the game does not read it
    bool isNormalChallenge = false;

    // The most bottles a definition may lay out, before the extra bottle a player may add. The
    // solver that proves every level works on boards of at most this many.
    static constexpr int MaxBottleCount = 32;

    // Layers, over every bottle, whose amount truncated to whole units equals block.
    int GetRealColorBlockCount(int block) const;

    // Full and empty bottles together; saturates instead of overflowing on the counts of a broken
    // asset, which the database rules refuse.
    int BottleCount() const;
};

// The challenge asset type: LevelData without isNormalChallenge. The database keeps its challenge
// levels as LevelData, so this exists for assets authored as challenges.
struct ChallengeLevelData {
    std::int32_t FullBottleCount = 2;
    std::int32_t EmptyBottleCount = 2;
    std::int32_t TwoColorBlockCount = 0;
    std::int32_t ThreeColorBlockCount = 0;
    std::string Solution;
    std::vector<game::BottleData> BottleData;
    RestrictType restrictType = RestrictType::None;
    std::int32_t steps = 0;
    std::int32_t time = 0;
    std::int32_t bottles = 0;

    int GetRealColorBlockCount(int block) const;
};

void from_json(const nlohmann::ordered_json& json, WaterLayer& layer);
void to_json(nlohmann::ordered_json& json, const WaterLayer& layer);
void from_json(const nlohmann::ordered_json& json, RestrictType& type);
void to_json(nlohmann::ordered_json& json, const RestrictType& type);
void from_json(const nlohmann::ordered_json& json, BottleData& bottle);
void to_json(nlohmann::ordered_json& json, const BottleData& bottle);
void from_json(const nlohmann::ordered_json& json, LevelData& level);
void to_json(nlohmann::ordered_json& json, const LevelData& level);
void from_json(const nlohmann::ordered_json& json, ChallengeLevelData& level);
void to_json(nlohmann::ordered_json& json, const ChallengeLevelData& level);

}  // namespace game

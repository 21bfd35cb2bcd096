#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/board/model/LevelData.h"
#include "game/board/model/WaterLayer.h"

namespace game::testing {

// A definition bottle, layers listed from the top down as (amount, colour).
inline BottleData Filled(std::vector<std::pair<float, int>> topDown) {
    BottleData bottle;
    for (auto [amount, color] : topDown) {
        bottle.WaterLayers.emplace_back(amount, color);
    }
    return bottle;
}

inline LevelData Level(std::vector<BottleData> filled, int emptyBottles) {
    LevelData level;
    level.FullBottleCount = static_cast<int>(filled.size());
    level.EmptyBottleCount = emptyBottles;
    level.BottleData = std::move(filled);
    return level;
}

// Streamed amounts carry float rest; colours and layer count must match exactly.
inline void ExpectLayersNear(const std::vector<WaterLayer>& actual, const std::vector<WaterLayer>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].ColorIndex, expected[i].ColorIndex) << "layer " << i;
        EXPECT_NEAR(actual[i].Amount, expected[i].Amount, 1e-4f) << "layer " << i;
    }
}

}  // namespace game::testing

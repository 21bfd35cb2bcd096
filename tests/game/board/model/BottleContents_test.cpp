/*
 * Checks how a bottle takes its layers from a level definition and when it counts as empty, full
 * or done.
 */
#include "game/board/model/BottleContents.h"

#include <gtest/gtest.h>

#include "tests/game/board/model/LevelBuilders.h"

namespace game::testing {
namespace {

TEST(BottleContentsTest, LoadsDefinitionTopDownAndLeavesBottlesPastTheFilledOnesEmpty) {
    const LevelData level = Level({Filled({{1, 3}, {2, 1}, {1, 2}})}, 1);
    BottleContents filled;
    BottleContents empty;
    filled.Fill(&level, 0);
    empty.Fill(&level, 1);

    // The definition lists layers from the top, while Layers runs from the bottom, so the order is
    // reversed and the top layer is the last element. The amounts 1 + 2 + 1 give the total of 4.
    EXPECT_EQ(filled.Layers, (std::vector<WaterLayer>{{1, 2}, {2, 1}, {1, 3}}));
    EXPECT_EQ(filled.TopLayer(), WaterLayer(1, 3));
    EXPECT_FLOAT_EQ(filled.DestTotalAmount(), 4.0f);
    EXPECT_TRUE(filled.IsFull());
    EXPECT_FALSE(filled.IsDone());

    EXPECT_TRUE(empty.IsEmpty());
    // A bottle with nothing in it counts as done, not as unfinished.
    EXPECT_TRUE(empty.IsDone());
    EXPECT_EQ(empty.TopLayer(), WaterLayer(0, 0));

    // Refilled from nothing, a bottle is empty again with nothing in flight.
    filled.Fill(nullptr, 0);
    EXPECT_TRUE(filled.IsEmpty());
    EXPECT_FLOAT_EQ(filled.DestTotalAmount(), 0.0f);
    EXPECT_FLOAT_EQ(filled.opAmount(), 0.0f);
}

TEST(BottleContentsTest, TwoAdjacentLayersOfOneColourFromADefinitionStayTwoAndTheBottleIsNotDone) {
    const LevelData level = Level({Filled({{2, 4}, {2, 4}})}, 0);
    BottleContents bottle;
    bottle.Fill(&level, 0);
    EXPECT_EQ(bottle.Layers.size(), 2u);
    // 2 + 2 fills the bottle with a single colour, yet being done takes more than that: the two
    // layers are not merged on loading.
    EXPECT_TRUE(bottle.IsFull());
    EXPECT_FALSE(bottle.IsDone());
}

TEST(BottleContentsTest, FullnessAllowsOnlyFloatDrift) {
    // Below 4, a gap of 0.005 still passes and one of 0.02 does not; above it, 0.009 passes.
    const std::pair<float, bool> cases[] = {
        {4.0f, true}, {3.995f, true}, {4.009f, true}, {3.98f, false}, {3.0f, false}};
    for (auto [amount, full] : cases) {
        BottleContents bottle;
        bottle.SetDestTotalAmount(amount);
        EXPECT_EQ(bottle.IsFull(), full) << amount;
    }
}

}  // namespace
}  // namespace game::testing

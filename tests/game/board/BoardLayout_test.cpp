/*
 * Feeds bottle counts and screen sizes to the layout and compares the bottle centres it returns
 * with a hand-worked table. With bottles 90 wide in the base view, the width left over is shared
 * equally among the gaps, the outer two included.
 */
#include "game/board/BoardLayout.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BoardLayoutTest, RowsAndGapsFollowTheNumberOfBottles) {
    struct Case {
        int count;
        glm::vec2 screen;
        std::vector<glm::vec2> expected;
    };
    // Default rows supply the heights as fractions of the screen: 0.5 for a single row, and 0.66
    // and 0.38 for two, so 960 gives 633.6 and 364.8.
    const BoardRows rows;
    const Case cases[] = {
        // Five in one row at half height; gaps (540 - 450) / 6 = 15.
        {5, {540, 960}, {{60, 480}, {165, 480}, {270, 480}, {375, 480}, {480, 480}}},
        // Six: two rows of three.
        {6,
         {540, 960},
         {{112.5f, 633.6f},
          {270, 633.6f},
          {427.5f, 633.6f},
          {112.5f, 364.8f},
          {270, 364.8f},
          {427.5f, 364.8f}}},
        // Seven: the upper row takes four, gaps (540 - 360) / 5 = 36.
        {7,
         {540, 960},
         {{81, 633.6f},
          {207, 633.6f},
          {333, 633.6f},
          {459, 633.6f},
          {112.5f, 364.8f},
          {270, 364.8f},
          {427.5f, 364.8f}}},
        // Four on a 1080 wide screen: gap 144, centres 189, 423, 657, 891.
        {4, {1080, 1920}, {{189, 960}, {423, 960}, {657, 960}, {891, 960}}},
        {0, {540, 960}, {}},
    };
    // Shared by the cases: the final one, with no bottles, passes if the four earlier positions
    // are gone.
    std::vector<glm::vec2> positions;
    for (const Case& c : cases) {
        BoardLayout::ScreenPositions(c.count, c.screen, 90.0f, rows, positions);
        ASSERT_EQ(positions.size(), c.expected.size()) << c.count;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(positions[i].x, c.expected[i].x, 1e-3f) << c.count << " bottles, bottle " << i;
            EXPECT_NEAR(positions[i].y, c.expected[i].y, 1e-3f) << c.count << " bottles, bottle " << i;
        }
    }
}

}  // namespace
}  // namespace game

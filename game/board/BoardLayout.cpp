/*
 * Works out the screen points of a board's bottles, one row at a time.
 */
#include "game/board/BoardLayout.h"

namespace game {
namespace {

void AddRow(int count, float screenY, float screenWidth, float bottleWidth, std::vector<glm::vec2>& out) {
    // Equal gaps, one more than there are bottles: 3 bottles of 200 in a width of 1000 leave gaps
    // of 100 and centres at 200, 500 and 800.
    const float gap = (screenWidth - bottleWidth * static_cast<float>(count)) / static_cast<float>(count + 1);
    for (int j = 0; j < count; ++j) {
        out.push_back({gap + bottleWidth / 2.0f + static_cast<float>(j) * (gap + bottleWidth), screenY});
    }
}

}  // namespace

void BoardLayout::ScreenPositions(int count, glm::vec2 screenSize, float bottleWidth, const BoardRows& rows,
                                  std::vector<glm::vec2>& out) {
    out.clear();
    if (count <= 0) {
        return;
    }
    if (count >= TwoRowsFrom) {
        // Rounds up: 7 bottles split into 4 and 3.
        const int upper = (count + 1) / 2;
        AddRow(upper, rows.twoRowUpper * screenSize.y, screenSize.x, bottleWidth, out);
        AddRow(count - upper, rows.twoRowLower * screenSize.y, screenSize.x, bottleWidth, out);
    } else {
        AddRow(count, rows.oneRow * screenSize.y, screenSize.x, bottleWidth, out);
    }
}

}  // namespace game

#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace game {

// Heights of the bottle rows as fractions of the screen height (the game configuration's
// bottlePosOneRow, bottlePosTwoRow1, bottlePosTowRow2).
struct BoardRows {
    float oneRow = 0.5f;
    float twoRowUpper = 0.66f;
    float twoRowLower = 0.38f;
};

// Where the bottles of a board stand on screen: one row up to 5 bottles, two rows from 6 on (the
// upper row takes the odd one), each row spread over the screen width with equal gaps around
// bottles of bottleWidth pixels.
class BoardLayout {
public:
    static constexpr int TwoRowsFrom = 6;

    // Screen points (pixels from the bottom-left corner, y up) of bottles 0 .. count-1 in board
    // order, written to out (cleared first).
    static void ScreenPositions(int count, glm::vec2 screenSize, float bottleWidth, const BoardRows& rows,
                                std::vector<glm::vec2>& out);
};

}  // namespace game

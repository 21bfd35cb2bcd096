#pragma once

#include <string>

namespace game {

// One run of one colour in a bottle. Amounts are bottle units; a bottle holds 4.
struct WaterLayer {
    float Amount = 0.0f;
    int ColorIndex = 0;  // index into PuzzleDatabase::Palette

    WaterLayer() = default;
    WaterLayer(float amount, int colorIndex) : Amount(amount), ColorIndex(colorIndex) {}

    // Log form: "Amount: 2 Color: 5".
    std::string ToString() const;

    bool operator==(const WaterLayer&) const = default;
};

}  // namespace game

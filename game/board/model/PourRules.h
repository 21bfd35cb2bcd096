#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "game/board/model/WaterLayer.h"

// The rules of a pour, written once over any bottle type that offers IsEmpty(), IsFull(), IsDone()
// and TopLayer(): the board's BottleController and the solver's packed bottles both play by them.
namespace game::PourRules {

inline constexpr float Capacity = 4.0f;

// Capacity is judged on the booked amount, with room for float drift of the streamed layers.
inline bool IsFullAmount(float destTotalAmount) {
    return std::abs(destTotalAmount - Capacity) <= 0.01f;
}

// An empty bottle is done; a full one is done only with a single layer, so two adjacent layers of one
// colour from a level definition keep a bottle unfinished.
inline bool IsDoneBottle(bool isEmpty, bool isFull, std::size_t layerCount) {
    return isEmpty || (isFull && layerCount == 1);
}

// Nearest whole number, a fraction of exactly .5 going to the even neighbour.
inline float RoundHalfToEven(float amount) {
    const float below = std::floor(amount);
    const float fraction = amount - below;
    if (fraction > 0.5f) {
        return below + 1.0f;
    }
    if (fraction < 0.5f) {
        return below;
    }
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

// Whole units of the source's top layer, limited by the room the target has once the pours already
// booked into it have landed.
inline float PourAmount(float sourceTopAmount, float targetDestTotalAmount) {
    return std::min(RoundHalfToEven(sourceTopAmount), Capacity - targetDestTotalAmount);
}

enum class Verdict {
    Allowed,
    NoPour,      // same bottle, or nothing to pour
    TargetFull,  // no room left in the target
    ColorWrong,  // the target shows another colour on top
};

template <typename Bottle>
Verdict Evaluate(const Bottle& source, const Bottle& target) {
    if (&source == &target || source.IsEmpty()) {
        return Verdict::NoPour;
    }
    if (target.IsFull()) {
        return Verdict::TargetFull;
    }
    if (!target.IsEmpty() && target.TopLayer().ColorIndex != source.TopLayer().ColorIndex) {
        return Verdict::ColorWrong;
    }
    return Verdict::Allowed;
}

// A capped bottle (full of one colour) takes no taps, so it never gives water again.
template <typename Bottle>
bool IsCompleted(const Bottle& bottle) {
    return bottle.IsFull() && bottle.IsDone();
}

}  // namespace game::PourRules

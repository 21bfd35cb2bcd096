#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one random source. `--seed` fixes it so that a run can be replayed.
// The mapping from the generator to ranges is our own, so a seed gives the same numbers with
// every standard library.
class Random {
public:
    static void Seed(std::uint32_t seed);

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // An integer in [minInclusive, maxInclusive].
    static int RangeInclusive(int minInclusive, int maxInclusive);
    // A float in [0, 1].
    static float Value();
    // A float in [min, max].
    static float Range(float min, float max);

private:
    static std::uint32_t Below(std::uint32_t bound);
    static std::mt19937& Generator();
};

}  // namespace engine

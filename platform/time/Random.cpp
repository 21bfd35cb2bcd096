/*
 * Feeds all its draws from one shared generator, seeded from the random device until Seed() is
 * called, so after a seed the results depend on the order and number of draws.
 */
#include "platform/time/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

// `bound` must not be 0, since it divides; the callers return early on empty ranges. For bound 10
// the limit is 4294967290, and the few draws from there up are repeated, so one call may use
// several draws.
std::uint32_t Random::Below(std::uint32_t bound) {
    // Rejection keeps every value equally likely: drop the top sliver that would bias modulo.
    std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    std::uint32_t draw;
    do {
        draw = static_cast<std::uint32_t>(Generator()());
    } while (draw >= limit);
    return draw % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Subtracts in 64 bits, as the distance between two ints can exceed an int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1;
    // Only the full int range gets here: its span of 2^32 does not fit Below()'s bound, and any
    // raw 32-bit draw is already a valid offset.
    if (span > UINT32_MAX) {
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Generator()());
    }
    return static_cast<int>(minInclusive +
                            static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
}

float Random::Value() {
    // 24 bits: every float step in [0, 1] and both ends reachable.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine

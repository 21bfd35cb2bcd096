#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace levelgen {

// SplitMix64: the same numbers from the same seed on every compiler and standard library, so a
// seed always rebuilds the same database.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound).
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    // Uniform in [low, high].
    int Between(int low, int high) { return low + Below(high - low + 1); }
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace levelgen

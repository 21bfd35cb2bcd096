/*
 * Holds the water colours and judges how well they can be told apart, using CIELAB chroma and
 * CIEDE2000 differences. StarterColors narrows a palette to the vivid entries that differ enough
 * from the background tones, and PickStarterColors searches those for a random set whose members
 * also differ enough from each other. Colours are passed on as palette indices, not as values.
 */
#include "tools/levelgen/Palette.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "tools/levelgen/ColorDifference.h"

namespace levelgen {
namespace {

game::RgbaColor FromBytes(int r, int g, int b) {
    return game::RgbaColor{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                           static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace

// Levels store positions in this list, so new colours belong at the end: moving an entry would
// recolour existing levels.
std::vector<game::RgbaColor> WaterPalette() {
    return {
        FromBytes(226, 38, 54),    // red
        FromBytes(255, 140, 0),    // orange
        FromBytes(255, 225, 20),   // yellow
        FromBytes(100, 200, 50),   // lime
        FromBytes(18, 122, 58),    // green
        FromBytes(40, 210, 220),   // cyan
        FromBytes(40, 110, 255),   // blue
        FromBytes(130, 30, 160),   // violet
        FromBytes(255, 110, 200),  // pink
        FromBytes(120, 70, 30),    // brown
        FromBytes(140, 140, 140),  // grey
        FromBytes(250, 245, 235),  // milk
    };
}

// The distance from the grey axis: close to 0 for greys, larger for vivid colours.
double Chroma(const game::RgbaColor& color) {
    const Lab lab = SrgbToLab(color.r, color.g, color.b);
    return std::hypot(lab.a, lab.b);
}

double Difference(const game::RgbaColor& first, const game::RgbaColor& second) {
    return Ciede2000(SrgbToLab(first.r, first.g, first.b), SrgbToLab(second.r, second.g, second.b));
}

PaletteSpread MeasureSpread(const std::vector<game::RgbaColor>& palette) {
    // Infinity lets the first pair win. A palette of fewer than two colours has no pairs and
    // returns infinity with indices 0 and 0.
    PaletteSpread spread{std::numeric_limits<double>::infinity(), 0, 0};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        for (std::size_t j = i + 1; j < palette.size(); ++j) {
            const double difference = Difference(palette[i], palette[j]);
            // The strict comparison keeps the earliest pair on a tie.
            if (difference < spread.smallestDifference) {
                spread = PaletteSpread{difference, static_cast<int>(i), static_cast<int>(j)};
            }
        }
    }
    return spread;
}

std::vector<game::RgbaColor> DefaultBackgroundTones() {
    return {FromBytes(0xc9, 0xf3, 0xff), FromBytes(0x7f, 0xd2, 0xf5), FromBytes(0x3e, 0x95, 0xdc)};
}

std::vector<int> StarterColors(const std::vector<game::RgbaColor>& palette) {
    const std::vector<game::RgbaColor> background = DefaultBackgroundTones();
    std::vector<int> starters;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        bool standsOut = Chroma(palette[i]) >= kStarterChroma;
        for (const game::RgbaColor& tone : background) {
            // One background tone that is too close is enough to rule a colour out.
            standsOut = standsOut && Difference(palette[i], tone) >= kStarterBackgroundDifference;
        }
        if (standsOut) {
            starters.push_back(static_cast<int>(i));
        }
    }
    return starters;
}

// Tries random orders and tests whether the first count entries are far enough apart pair by pair.
// A count of 0 or 1 has no pairs, so the first shuffle succeeds.
std::vector<int> PickStarterColors(int count, const std::vector<game::RgbaColor>& palette, Rng& rng) {
    constexpr int Attempts = 1000;
    std::vector<int> starters = StarterColors(palette);
    // Checked before the loops, which index the first count entries without further tests.
    if (count < 0 || count > static_cast<int>(starters.size())) {
        throw std::invalid_argument("more first-level colours than the palette has strong ones");
    }
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        rng.Shuffle(starters);
        bool apart = true;
        for (int i = 0; i < count && apart; ++i) {
            for (int j = i + 1; j < count && apart; ++j) {
                apart =
                    Difference(palette[static_cast<std::size_t>(starters[static_cast<std::size_t>(i)])],
                               palette[static_cast<std::size_t>(starters[static_cast<std::size_t>(j)])]) >=
                    kStarterPairDifference;
            }
        }
        if (apart) {
            // The two iterators select the range constructor, so the result is the first count
            // palette indices in shuffled order.
            return {starters.begin(), starters.begin() + count};
        }
    }
    // Reached when 1000 shuffles found no fitting set, which does not prove that none exists.
    throw std::runtime_error("no set of first-level colours far enough apart");
}

}  // namespace levelgen

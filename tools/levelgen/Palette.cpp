#include "tools/levelgen/Palette.h"

#include <limits>

#include "tools/levelgen/ColorDifference.h"

namespace levelgen {
namespace {

game::RgbaColor FromBytes(int r, int g, int b) {
    return game::RgbaColor{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                           static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace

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

PaletteSpread MeasureSpread(const std::vector<game::RgbaColor>& palette) {
    PaletteSpread spread{std::numeric_limits<double>::infinity(), 0, 0};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        for (std::size_t j = i + 1; j < palette.size(); ++j) {
            const auto& p = palette[i];
            const auto& q = palette[j];
            const double difference = Ciede2000(SrgbToLab(p.r, p.g, p.b), SrgbToLab(q.r, q.g, q.b));
            if (difference < spread.smallestDifference) {
                spread = PaletteSpread{difference, static_cast<int>(i), static_cast<int>(j)};
            }
        }
    }
    return spread;
}

}  // namespace levelgen

#pragma once

#include <cstdint>

namespace engine {

// The shape of a tween's progress over time. OutQuad is what a tween gets unless told otherwise:
// it starts fast and settles gently, which suits most page and board motion.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    OutElastic,
    OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in [0, 1]. Every ease maps 0 to 0 and 1 to 1; OutBack and
// OutElastic overshoot in between.
float ApplyEase(Ease ease, float t);

}  // namespace engine

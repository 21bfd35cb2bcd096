#pragma once

#include <cstdint>

#include "framework/core/PoolTemplate.h"

namespace corvane {

// One template of a multi-template pool and its share, in percent, of the random choice.
struct MultiPoolTemplate {
    PoolTemplate poolTemplate;
    std::int32_t weight = 0;
    // Held fixed when the weights are recalculated.
    bool isWeightLocked = false;
};

}  // namespace corvane

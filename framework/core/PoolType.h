/*
 * Selects single-template or multi-template pooling; PoolSettings starts with Single.
 */
#pragma once

#include <cstdint>

namespace corvane {

enum class PoolType : std::int32_t { Single = 0, Multi = 1 };

}  // namespace corvane

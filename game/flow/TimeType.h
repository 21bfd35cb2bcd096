#pragma once

#include <cstdint>

namespace Velmor {

// The unit GetOfflineTimeToInt counts in.
enum class TimeType : std::int32_t { Hour = 0, Minute = 1, Second = 2 };

}  // namespace Velmor

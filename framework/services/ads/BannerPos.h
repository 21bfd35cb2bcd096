#pragma once

#include <cstdint>
#include <string>

namespace corvane {

enum class BannerPos : std::int32_t { Bottom = 0, Top = 1 };

// "Bottom" or "Top", as the SDK takes it; the number as text for any other value.
std::string BannerPosName(BannerPos pos);

}  // namespace corvane

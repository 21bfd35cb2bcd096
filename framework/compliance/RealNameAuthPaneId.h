#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

// The panes of the real-name dialog.
enum class RealNameAuthPaneId : std::uint8_t {
    Register = 0,
    RegisterSucc = 1,
    RegisterFail = 2,
    Info = 3,
    TimeLimit = 4,
    PayLimit = 5,
};

inline constexpr int RealNameAuthPaneCount = 6;

std::string_view RealNameAuthPaneName(RealNameAuthPaneId pane);

}  // namespace corvane

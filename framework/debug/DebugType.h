#pragma once

#include <string_view>

namespace corvane {

// The tabs of the debug console's window.
enum class DebugType { Instruct = 0, Console = 1, System = 2, Screen = 3, Quality = 4, Environment = 5 };

inline constexpr DebugType kDebugTypes[] = {DebugType::Instruct, DebugType::Console, DebugType::System,
                                            DebugType::Screen,   DebugType::Quality, DebugType::Environment};

std::string_view DebugTypeName(DebugType type);

}  // namespace corvane

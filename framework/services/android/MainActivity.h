#pragma once

#include <string_view>

namespace corvane {

// The host activity whose static methods reach the publisher's SDK.
inline constexpr std::string_view kMainActivityClassName = "com.velmor.MainActivity";

}  // namespace corvane

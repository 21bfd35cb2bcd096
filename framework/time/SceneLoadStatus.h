#pragma once

#include <cstdint>

namespace corvane {

// Where a background scene load stands. The loader sets Loading and WaitForActivation; the caller
// writes Activate when the loaded scene may take over.
enum class SceneLoadStatus : std::int32_t { Loading = 0, WaitForActivation = 1, Activate = 2, Done = 3 };

}  // namespace corvane

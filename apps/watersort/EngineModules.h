#pragma once

#include "platform/app/LaunchOptions.h"

namespace watersort {

// Starts the engine modules that are not components (renderer, UI toolkit, tweening, audio) and
// hooks their per-frame work into the engine frame, before the first scene loads. Stopped again
// by StopEngineModules at the end of the run.
void StartEngineModules(const engine::LaunchOptions& options);
void StopEngineModules();

}  // namespace watersort

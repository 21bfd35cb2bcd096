#pragma once

#include "platform/core/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace bench {

// Starts a benchmark from an empty scene and UI and leaves them empty again. Declare it after
// the offscreen canvas the UI draws on, so the UI lets go of that renderer's textures before
// the renderer is destroyed.
class FreshRuntime {
public:
    FreshRuntime() {
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
    }
    ~FreshRuntime() {
        engine::UiSystem::ForgetRenderer();
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
    }
    FreshRuntime(const FreshRuntime&) = delete;
    FreshRuntime& operator=(const FreshRuntime&) = delete;
};

}  // namespace bench

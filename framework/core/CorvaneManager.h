#pragma once

#include <memory>

#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"

namespace corvane {

// The framework's bootstrap, run once by the start-up scene before anything else, and the
// holder of the two framework configuration assets.
class CorvaneManager {
public:
    // Starts the framework's managers in their fixed order (see CorvaneManager.cpp), each to its
    // end before the next, then marks the framework initialised.
    static void Init();

    static bool IsInitialized();
    static void SetIsInitialized(bool initialized);

    // Loaded on first use and cached; nullptr while the asset is missing (it is required, so
    // that only happens in a broken build).
    static std::shared_ptr<const corvane::BuildConfig> BuildConfig();
    static std::shared_ptr<const corvane::AppConfig> AppConfig();

    // Not initialised, nothing cached: the state at the start of a run (tests).
    static void ResetForTests();
};

}  // namespace corvane

/*
 * Hands out the configured ad placements, or default-constructed ones when the configuration is
 * missing.
 */
#include "game/pages/Placements.h"

#include "game/flow/ConfigManager.h"

namespace game::Placements {

const corvane::AdSceneConfig& Scene() {
    // Static because the function returns a reference, which must outlive the call.
    static const corvane::AdSceneConfig defaults;
    auto config = ConfigManager::AdSceneConfig();
    return config ? *config : defaults;
}

const corvane::AdKeyConfig& Key() {
    static const corvane::AdKeyConfig defaults;
    auto config = ConfigManager::AdKeyConfig();
    return config ? *config : defaults;
}

}  // namespace game::Placements

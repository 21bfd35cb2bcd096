#pragma once

#include <memory>

#include "framework/audio/AudioConfig.h"
#include "framework/services/ads/AdPlacements.h"
#include "framework/ui/UIConfig.h"
#include "game/flow/GameConfig.h"

namespace game {

// The one way game code reaches its configuration assets. Each is loaded on first use and kept;
// a load that finds nothing is not remembered, so the next access tries again.
class ConfigManager {
public:
    static std::shared_ptr<const game::GameConfig> GameConfig();
    static std::shared_ptr<const corvane::UIConfig> UIConfig();
    static std::shared_ptr<const corvane::AudioConfig> AudioConfig();
    // Through the framework's look-up, platform folder first.
    static std::shared_ptr<const corvane::AdSceneConfig> AdSceneConfig();
    static std::shared_ptr<const corvane::AdKeyConfig> AdKeyConfig();

    // Forgets every cached asset (tests that swap asset roots).
    static void ClearCache();
};

}  // namespace game

/*
 * Takes a pointer to a UIConfig member, so callers can name a page without fetching the config
 * themselves.
 */
#include "game/pages/OpenPage.h"

#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"

namespace game {

corvane::UIBasePage* OpenPage(corvane::UIConfig::PageTemplate page) {
    auto config = ConfigManager::UIConfig();
    return config ? corvane::UIManager::Open((*config).*page) : nullptr;
}

}  // namespace game

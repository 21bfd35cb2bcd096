#pragma once

#include "framework/ui/UIBasePage.h"
#include "framework/ui/UIConfig.h"

namespace game {

// Opens the page of a field of the game's UIConfig asset: OpenPage(&corvane::UIConfig::Shop).
// nullptr without the asset, or when the page manager cannot open that template (it says why).
corvane::UIBasePage* OpenPage(corvane::UIConfig::PageTemplate page);

}  // namespace game

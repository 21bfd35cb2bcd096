#pragma once

namespace game {

// Adds the game's parts of the automation state dump: "record", "settings", "level", "pages"
// (every page of UIConfig by its field name, open or not), "timeScale" and "texts" (every text
// on screen with its click address and whether it fits its box).
void RegisterStateDumpSections();

}  // namespace game

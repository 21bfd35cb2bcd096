#pragma once

namespace game {

// Adds the game's parts of the automation state dump: "record", "settings", "level", "pages"
// (every page of UIConfig by its field name, open or not) and "timeScale".
void RegisterStateDumpSections();

}  // namespace game

#pragma once

namespace watersort {

// Registers the game's scenes with the engine and loads the first one.
void StartGameScenes();

}  // namespace watersort

#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace watersort {

inline constexpr std::string_view kStartupScene = "Startup";
inline constexpr std::string_view kGameScene = "Game";

// Registers the game's scenes with the engine and loads the first one.
void StartGameScenes();

// The splash screen with the start-up component, which starts the framework and loads "Game".
void BuildStartupScene(engine::Scene& scene);
// The game scene, in this order: the board (camera, background, bottles manager, effects, tap
// receiver), the root canvas, the pages' desktop keys, then the level flow, whose start-up needs
// the board and the pages.
void BuildGameScene(engine::Scene& scene);

}  // namespace watersort

#pragma once

namespace engine {
class Scene;
}

namespace game {

// Registers the game's page components for templates: "MainPage" (values IsPopUp and
// shopButton, the button bound to the shop), "SettlePage" (IsPopUp) and "PageShortcuts".
// Registering again is harmless. Called once at start-up, with the other component types; also
// adds the pages' parts of the state dump, "mainPage" and "settlePage" (null until opened).
void RegisterPageComponentTypes();

// Puts the desktop keys (Escape, Ctrl+Z) into a scene that has pages: the game scene.
void AddPageShortcuts(engine::Scene& scene);

}  // namespace game

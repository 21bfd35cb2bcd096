#pragma once

namespace game {

class GameController;

// The level flow of the loaded game scene, or nullptr. Unlike GameController::Instance() it never
// creates one: a page that outlives its scene, or runs without one, must not start a game.
GameController* RunningLevelFlow();

}  // namespace game

#pragma once

namespace game {

class BottleController;

// Takes the steps of a started pour move (PourSteps) one after the other at once, the stream in
// frames of a fixed length, as the animated pour takes them over time: the stream, the return,
// then the board's two end-of-move checks. Headless tools and tests use it.
class PourMoveStepper {
public:
    static constexpr float DefaultFrameSeconds = 1.0f / 60.0f;

    // Nothing when giver has no pour move.
    static void PlayToEnd(BottleController& giver, float frameSeconds = DefaultFrameSeconds);
};

}  // namespace game

#pragma once

namespace game {

class BottleController;

// Plays the model steps of a started pour move to their end, in frames of a fixed length, where
// the pour animation would: the stream, the return, then the board's two end-of-move checks.
// Headless tools and tests use it; the animated game drives the same steps over time.
class PourMoveStepper {
public:
    static constexpr float DefaultFrameSeconds = 1.0f / 60.0f;

    // Nothing when giver has no pour move.
    static void PlayToEnd(BottleController& giver, float frameSeconds = DefaultFrameSeconds);
};

}  // namespace game

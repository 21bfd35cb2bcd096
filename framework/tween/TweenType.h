#pragma once

#include <functional>

namespace corvane {

// Which of the scheduler's tick lists a tween lives in.
enum class TweenType { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

using TweenCallback = std::function<void()>;

// One tick's time: the frame (or physics step) time scaled and unscaled, and the time scale
// (at 0 scaled tweens stand still).
struct TweenTimeStep {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
};

}  // namespace corvane

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseColor.h"
#include "framework/tween/TweenCaseDefault.h"
#include "framework/tween/TweenCaseFloat.h"
#include "framework/tween/TweenCaseNextFrame.h"
#include "framework/tween/TweenType.h"

namespace corvane {

// The framework's own tween scheduler: three fixed lists of slots, one per tick kind (every
// frame, every physics step, after every frame), sized once by Init and never grown. A list
// that is full refuses further tweens with an error line. Removal leaves holes that are
// compacted lazily, keeping the tweens' order. A tick allocates nothing.
// The engine drives it through Update, FixedUpdate and LateUpdate. Main thread only.
class TweenManager {
public:
    static constexpr std::string_view ObjectName = "TweenManager";

    // Makes sure the ticking component exists, drops whatever was scheduled and makes the three
    // lists with these capacities.
    static void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount,
                     bool systemLogs);

    // Each returns the started tween (or, for NextFrame with a kind outside the three, nothing).
    static std::shared_ptr<TweenCaseDefault> DelayedCall(float delay, TweenCallback callback,
                                                         bool unscaledTime = false,
                                                         TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseFloat> DoFloat(float startValue, float resultValue, float time,
                                                   std::function<void(float)> callback,
                                                   bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseColor> DoColor(engine::Color startValue, engine::Color resultValue,
                                                   float time, std::function<void(engine::Color)> callback,
                                                   bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);
    // Calls back during the framesOffset-th tick of that kind after now.
    static std::shared_ptr<TweenCaseNextFrame> NextFrame(TweenCallback callback, int framesOffset = 1,
                                                         bool unscaledTime = false,
                                                         TweenType updateMethod = TweenType::Update);

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    // Kills every tween of the kind (no final values, no callbacks).
    static void Remove(TweenType tweenType);
    static void RemoveAll();

    // The ticks.
    static void Update(const TweenTimeStep& step);
    static void FixedUpdate(const TweenTimeStep& step);
    static void LateUpdate(const TweenTimeStep& step);

    static int UpdateFramesCount();
    static int FixedUpdateFramesCount();
    static int LateUpdateFramesCount();
    static std::span<const std::shared_ptr<TweenCase>> UpdateTweens();
    static std::span<const std::shared_ptr<TweenCase>> FixedTweens();
    static std::span<const std::shared_ptr<TweenCase>> LateTweens();
    static int TweensCount(TweenType tweenType);
    static bool SystemLogs();

private:
    friend class TweenCase;

    static bool AddTween(TweenCase& tween, TweenType tweenType);
    static void MarkForKilling(TweenCase& tween);
    static void RemoveActiveTween(TweenCase& tween);
    static void ReorganizeUpdateActiveTweens();
    static void ReorganizeFixedUpdateActiveTweens();
    static void ReorganizeLateUpdateActiveTweens();
    static void Reorganize(TweenType tweenType);
    static void Tick(TweenType tweenType, const TweenTimeStep& step);
    static void Kill(TweenCase& tween);
};

}  // namespace corvane

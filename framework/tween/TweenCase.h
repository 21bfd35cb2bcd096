#pragma once

#include <memory>
#include <vector>

#include "framework/tween/Ease.h"
#include "framework/tween/TweenType.h"

namespace corvane {

// One scheduled animation: progress runs 0..1 over a duration, is eased, and applied every tick;
// at 1 the final value is applied and the completion callbacks run. Tweens are shared objects
// (made with std::make_shared): the scheduler keeps each one alive while it is scheduled.
// Setters return the tween so that calls chain.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    virtual ~TweenCase() = default;

    // Schedules the tween in its kind's list (anew, from its current progress, if it ran before).
    virtual TweenCase& StartTween();
    // False once whatever the tween animates is gone; it is then dropped without final value.
    virtual bool Validate() = 0;
    // Applies the value for the current progress.
    virtual void Invoke() = 0;
    // Applies the final value.
    virtual void DefaultComplete() = 0;

    // Stops the tween: no final value, no callbacks; removed at the end of its kind's next tick.
    TweenCase& Kill();
    // Jumps to the end; the final value and callbacks follow on the next tick.
    TweenCase& Complete();
    TweenCase& Pause();
    TweenCase& Resume();
    TweenCase& SetType(TweenType type);
    TweenCase& SetUnscaledMode(bool unscaled);
    TweenCase& SetEasing(Ease::Type ease);
    TweenCase& SetTime(float duration);
    TweenCase& OnComplete(TweenCallback callback);

    float Interpolate(float p) const { return easeFunction(p); }
    // Advances progress by deltaTime / duration, clamped to 0..1; at 1 the tween is completed.
    void NextState(float deltaTime);

    int ActiveId() const { return activeId; }
    float Delay() const { return delay; }
    float State() const { return state; }
    bool IsActive() const { return isActive; }
    bool IsPaused() const { return isPaused; }
    bool IsUnscaled() const { return isUnscaled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsKilling() const { return isKilling; }
    TweenType Type() const { return tweenType; }

protected:
    TweenCase() = default;
    // The eased progress that Invoke applies.
    float EasedState() const { return easeFunction(state); }

private:
    friend class TweenManager;
    void RunCompletionCallbacks();

    int activeId = -1;
    float delay = 0.0f;
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    TweenType tweenType = TweenType::Update;
    bool isKilling = false;
    float state = 0.0f;
    Ease::Function easeFunction = Ease::GetFunction(Ease::Type::Linear);
    std::vector<TweenCallback> onCompleteCallback;
    TweenType scheduledIn = TweenType::Update;  // the list it was added to, whatever SetType says later
};

}  // namespace corvane

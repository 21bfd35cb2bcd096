#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace engine {

// Which frame time moves a tween: scaled time stops when the game's time scale is 0 and speeds up
// with it; unscaled (real) time is what pages animate on, so speed-ups never touch the interface.
enum class TweenClock : std::uint8_t { Scaled, Unscaled };

// Restart jumps back to the start after each loop; Yoyo plays every second loop back again.
enum class LoopStyle : std::uint8_t { Restart, Yoyo };

inline constexpr int kLoopForever = -1;

// A pooled tween slot plus the generation it had when handed out, so a handle to a finished tween
// whose slot was reused reads as inactive instead of steering someone else's tween.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: the empty handle
    bool operator==(const TweenId&) const = default;
};

// Playback and queries common to single tweens and sequences. Handles are cheap values; copies
// steer the same tween. Every call on an empty or finished handle does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: not killed, and not yet discarded after finishing (reusable tweens stay alive).
    bool IsActive() const;
    // Alive, not paused, and not standing at the end it plays towards.
    bool IsPlaying() const;
    // Seconds played, delay included, and the whole length with every loop (infinite when endless).
    double Elapsed() const;
    double Length() const;

    // Resumes in the direction it last played.
    void Play();
    void Pause();
    // From where it stands towards its end, or back towards its start. Reusable tweens use these
    // to slide out and back in again.
    void PlayForwards();
    void PlayBackwards();
    // From the beginning; values are not reset, each tween takes its start value again as it begins.
    void Restart();
    // Stops for good. With `complete`, first jumps to the end: final values, remaining sequence
    // callbacks and the completion callback run. An endless loop completes its current loop.
    void Kill(bool complete = false);

    TweenId Id() const { return id_; }

protected:
    explicit TweenHandle(TweenId id) : id_(id) {}
    void SetDelay(float seconds);
    void SetLoops(int count, LoopStyle style);
    void SetClock(TweenClock clock);
    void SetReusable();
    void SetPausedAtStart();
    void SetCompletion(std::function<void()> callback);

    TweenId id_;
};

// The settings every tween and sequence takes right after it is made; each returns the handle so
// they chain: Tweens::ScaleTo(...).WithLoops(kLoopForever, LoopStyle::Yoyo).WithClock(...).
template <typename Self>
class TweenOptions : public TweenHandle {
public:
    Self WithDelay(float seconds) {
        SetDelay(seconds);
        return Me();
    }
    // `count` plays in all, or kLoopForever.
    Self WithLoops(int count, LoopStyle style = LoopStyle::Restart) {
        SetLoops(count, style);
        return Me();
    }
    Self WithClock(TweenClock clock) {
        SetClock(clock);
        return Me();
    }
    // Kept alive at its end instead of being discarded, to be played again (forwards, backwards
    // or from the start). Kill it when done with it.
    Self Reusable() {
        SetReusable();
        return Me();
    }
    // Made standing still; Play, PlayForwards or Restart start it.
    Self Paused() {
        SetPausedAtStart();
        return Me();
    }
    // Runs once each time it reaches its end playing forwards, and when killed with completion.
    Self WhenComplete(std::function<void()> callback) {
        SetCompletion(std::move(callback));
        return Me();
    }

protected:
    using TweenHandle::TweenHandle;
    Self Me() const { return static_cast<const Self&>(*this); }
};

// One value moving from a start to an end over a duration.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenOptions(id) {}

    Tween WithEase(Ease ease);
};

}  // namespace engine

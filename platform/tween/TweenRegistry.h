#pragma once

// Internal to the tween library: the pool of tween states, the list of running top-level tweens,
// and playback. One registry serves the whole game.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenState.h"

namespace engine::tween_detail {

class TweenRegistry {
public:
    static TweenRegistry& Instance();

    TweenState& Create(Kind kind, TweenTarget target);
    // The live state behind a handle, or nullptr when the handle is empty, killed or stale.
    TweenState* Find(TweenId id);
    TweenState& At(std::uint32_t slot) { return *slots_[slot]; }
    static TweenId IdOf(const TweenState& state) { return {state.slot, state.generation}; }

    void Update(float scaledDelta, float unscaledDelta);

    void Kill(TweenState& state, bool complete);
    int KillTarget(const void* key, bool complete);
    void KillAll(bool complete);

    // Hands `child` to `sequence`: it leaves the running list and follows the sequence from then on.
    bool Adopt(TweenState& sequence, TweenState& child);

    void Restart(TweenState& state);
    // Moves the play head to `to`, applying values, running callbacks unless `silent`, and
    // finishing the tween when it reaches its end.
    void Advance(TweenState& state, double to, bool forward, bool silent);

    int ActiveCount() const;
    int PoolSize() const { return static_cast<int>(slots_.size()); }
    void Reserve(int count);

private:
    void MarkKilled(TweenState& state);
    void Flush();
    void FlushIfIdle();
    void Release(std::uint32_t slot);
    void ResetForRestart(TweenState& state);

    void MoveValue(TweenState& state, double to, bool forward);
    void TakeStartValue(TweenState& state);
    void WriteValue(TweenState& state, float eased);
    void MoveSequence(TweenState& state, double from, double to, bool forward, bool silent);
    bool SweepLoop(TweenState& state, long loop, double fromTime, double toTime, bool forward, bool silent);
    bool SweepTimeline(TweenState& state, double from, double to, bool forward, bool silent);

    std::vector<std::unique_ptr<TweenState>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> running_;  // top-level tweens and sequences, in creation order
    std::vector<std::uint32_t> killedTopLevel_;
    int busy_ = 0;  // inside an update or a completing kill: recycling waits until it is over
};

}  // namespace engine::tween_detail

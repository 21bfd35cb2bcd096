/*
 * Owns the pool of tween states and decides when each slot is used and reused. Create takes a slot
 * from the free list and enters it in the running list, which Update steps through; Adopt takes a
 * tween off that list so that its sequence drives it instead. Killing only marks a state, and
 * Flush recycles the marked slots once `busy_` is back at 0, because callbacks can kill tweens
 * that are still being stepped further up the stack.
 */
#include "platform/tween/TweenRegistry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"

namespace engine::tween_detail {
namespace {

// Starts a slot over for a new tween while keeping the capacity of its sequence list, so a
// recycled slot does not allocate again for the same kind of use.
void ClearState(TweenState& state) {
    const std::uint32_t slot = state.slot;
    // Generation and serial outlive the reset: without them an old handle could match the slot's
    // next tween, and a sweep could miss that its tween was replaced.
    const std::uint32_t generation = state.generation;
    const std::uint32_t playSerial = state.playSerial;
    std::vector<SequenceItem> items = std::move(state.items);
    items.clear();
    state = TweenState{};
    state.items = std::move(items);
    state.slot = slot;
    state.generation = generation;
    state.playSerial = playSerial;
}

std::uint32_t NextGeneration(std::uint32_t generation) {
    ++generation;
    // Wraps past 0, which marks the empty handle.
    return generation == 0 ? 1 : generation;
}

}  // namespace

TweenRegistry& TweenRegistry::Instance() {
    static TweenRegistry registry;
    return registry;
}

void TweenRegistry::Reserve(int count) {
    while (static_cast<int>(slots_.size()) < count) {
        // Each state has its own allocation, so references held during an update stay valid when a
        // callback creates tweens and `slots_` grows.
        auto state = std::make_unique<TweenState>();
        state->slot = static_cast<std::uint32_t>(slots_.size());
        free_.push_back(state->slot);
        slots_.push_back(std::move(state));
    }
    // Every later push onto these lists fits, so updates and kills never allocate.
    free_.reserve(slots_.size());
    running_.reserve(slots_.size());
    killedTopLevel_.reserve(slots_.size());
}

TweenState& TweenRegistry::Create(Kind kind, TweenTarget target) {
    if (free_.empty()) {
        // Grows from 0 to 16 slots, then doubles.
        Reserve(std::max<int>(16, static_cast<int>(slots_.size()) * 2));
    }
    const std::uint32_t slot = free_.back();
    free_.pop_back();
    TweenState& state = *slots_[slot];
    ClearState(state);
    state.inUse = true;
    state.kind = kind;
    state.target = std::move(target);
    running_.push_back(slot);
    return state;
}

// A killed state is hidden at once, even though its slot is recycled later.
TweenState* TweenRegistry::Find(TweenId id) {
    if (id.generation == 0 || id.slot >= slots_.size()) {
        return nullptr;
    }
    TweenState& state = *slots_[id.slot];
    if (!state.inUse || state.killed || state.generation != id.generation) {
        return nullptr;
    }
    return &state;
}

void TweenRegistry::Update(float scaledDelta, float unscaledDelta) {
    if (busy_ > 0) {
        Log::Warning("Tweens: Update called from inside a tween callback; ignored");
        return;
    }
    ++busy_;
    // Tweens made by callbacks during this update wait for the next one.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& state = *slots_[running_[i]];
        if (state.killed || !state.playing) {
            continue;
        }
        if (!state.target.IsAlive()) {
            MarkKilled(state);
            continue;
        }
        // A negative frame time counts as 0, so direction comes from `backwards` alone.
        const double step = std::max(0.0f, state.clock == TweenClock::Scaled ? scaledDelta : unscaledDelta);
        const bool forward = !state.backwards;
        Advance(state, forward ? state.position + step : state.position - step, forward, false);
    }
    --busy_;
    Flush();
}

void TweenRegistry::Kill(TweenState& state, bool complete) {
    if (!state.inUse || state.killed) {
        return;
    }
    if (complete && state.sweeping) {
        // Jumping to the end from inside its own pass would run the callbacks of this pass twice.
        Log::Warning("Tweens: a sequence killed from its own callback stops where it is");
        complete = false;
    }
    if (complete && !state.completed && state.target.IsAlive()) {
        // Holds off recycling while callbacks run, since `state` is still used after Advance
        // returns.
        ++busy_;
        state.playing = false;
        if (state.loops < 0) {
            // An endless loop has no end of its own: finish the loop it is in.
            const double d = state.duration;
            const double played = std::max(0.0, state.position - state.delay);
            // With a delay of 0.5, a duration of 2 and the play head at 5, 4.5 s are played, two
            // loops are whole, and the end is 0.5 + 2 * 3 = 6.5.
            const double end = d > 0.0 ? state.delay + d * (std::floor(played / d) + 1.0) : state.delay;
            Advance(state, end, true, false);
            // Advance never sees an endless tween reach its infinite length, so completion is
            // reported here, unless a callback has already killed it.
            if (!state.killed && state.onComplete) {
                state.onComplete();
            }
        } else {
            Advance(state, state.Length(), true, false);
        }
        --busy_;
    }
    MarkKilled(state);
    FlushIfIdle();
}

int TweenRegistry::KillTarget(const void* key, bool complete) {
    if (key == nullptr) {
        return 0;
    }
    int killed = 0;
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& state = *slots_[running_[i]];
        // The running list holds top-level tweens, so a child is not matched by its own key; it
        // ends with its sequence.
        if (!state.killed && state.target.Key() == key) {
            // Keeps the nested Kill from flushing, which would erase entries from `running_` in
            // the middle of this loop.
            ++busy_;
            Kill(state, complete);
            --busy_;
            ++killed;
        }
    }
    FlushIfIdle();
    return killed;
}

void TweenRegistry::KillAll(bool complete) {
    // Counted up front, so tweens created by completion callbacks are not killed as well.
    const std::size_t count = running_.size();
    ++busy_;
    for (std::size_t i = 0; i < count; ++i) {
        Kill(*slots_[running_[i]], complete);
    }
    --busy_;
    FlushIfIdle();
}

bool TweenRegistry::Adopt(TweenState& sequence, TweenState& child) {
    if (&sequence == &child || child.parent != kNoSlot) {
        Log::Warning("Tweens: a tween can be placed in one sequence only, once");
        return false;
    }
    // Climbs from the sequence through its owners; meeting the child there would close a loop that
    // recursive steps and kills could never leave.
    for (std::uint32_t up = sequence.parent; up != kNoSlot; up = slots_[up]->parent) {
        if (up == child.slot) {
            Log::Warning("Tweens: a sequence cannot be placed inside itself");
            return false;
        }
    }
    if (child.loops < 0) {
        Log::Warning("Tweens: an endless loop inside a sequence plays once");
        child.loops = 1;
    }
    std::erase(running_, child.slot);
    child.parent = sequence.slot;
    child.position = 0.0;
    child.backwards = false;
    child.started = false;
    child.completed = false;
    return true;
}

int TweenRegistry::ActiveCount() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                          [this](std::uint32_t slot) { return !slots_[slot]->killed; }));
}

void TweenRegistry::MarkKilled(TweenState& state) {
    if (state.killed) {
        return;
    }
    state.killed = true;
    state.playing = false;
    // Makes existing handles inactive right away, before the slot is released.
    state.generation = NextGeneration(state.generation);
    ++state.playSerial;
    for (const SequenceItem& item : state.items) {
        if (item.child != kNoSlot) {
            MarkKilled(*slots_[item.child]);
        }
    }
    // A tween inside a sequence is recycled together with its sequence.
    if (state.parent == kNoSlot) {
        killedTopLevel_.push_back(state.slot);
    }
}

void TweenRegistry::FlushIfIdle() {
    if (busy_ == 0) {
        Flush();
    }
}

void TweenRegistry::Flush() {
    if (killedTopLevel_.empty()) {
        return;
    }
    // Must come before Release, which clears the `killed` flags this test depends on.
    std::erase_if(running_, [this](std::uint32_t slot) { return slots_[slot]->killed; });
    for (std::uint32_t slot : killedTopLevel_) {
        Release(slot);
    }
    killedTopLevel_.clear();
}

void TweenRegistry::Release(std::uint32_t slot) {
    TweenState& state = *slots_[slot];
    // Children go first, because ClearState empties the list that names them.
    for (const SequenceItem& item : state.items) {
        if (item.child != kNoSlot) {
            Release(item.child);
        }
    }
    ClearState(state);
    free_.push_back(slot);
}

}  // namespace engine::tween_detail

// Playback half of the registry: moving a tween's play head, sampling values and walking the
// timeline of a sequence.

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenRegistry.h"

namespace engine::tween_detail {
namespace {

// WriteValue compares a tween's axes with this full mask to tell whether it must read back the
// axes it leaves alone.
std::uint8_t AllAxesOf(ValueType type) {
    switch (type) {
        case ValueType::Float:
            return kAxisX;
        case ValueType::Vec2:
            return kAxisX | kAxisY;
        case ValueType::Vec3:
            return kAllAxes;
    }
    return kAllAxes;
}

// Widens each type to a vec3 padded with zeros, so starting, blending and interpolating need one
// code path. Write drops the padding again.
glm::vec3 Read(const TweenState& state) {
    switch (state.valueType) {
        case ValueType::Float:
            return {state.floatAccess.get(), 0.0f, 0.0f};
        case ValueType::Vec2:
            return {state.vec2Access.get(), 0.0f};
        case ValueType::Vec3:
            return state.vec3Access.get();
    }
    return {};
}

void Write(const TweenState& state, const glm::vec3& value) {
    switch (state.valueType) {
        case ValueType::Float:
            state.floatAccess.set(value.x);
            break;
        case ValueType::Vec2:
            state.vec2Access.set(glm::vec2(value));
            break;
        case ValueType::Vec3:
            state.vec3Access.set(value);
            break;
    }
}

// Degrees in (-180, 180].
float ShortestTurn(float degrees) {
    // fmod keeps the sign of its input, so both sides need folding: 350 becomes -10, -270 becomes
    // 90, and -180 becomes 180.
    float turn = std::fmod(degrees, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn <= -180.0f) {
        turn += 360.0f;
    }
    return turn;
}

// Linear progress through the current loop at play head `position`, mirrored on the way back of a
// yoyo loop, then eased.
float EasedProgress(const TweenState& state, double position) {
    const double local = position - state.delay;
    long loop = 0;
    double raw = 0.0;
    // The exact end needs its own case. With two loops of 0.5 s and no delay, position 1.0 would
    // divide into loop 2 at progress 0 and snap back to the start; here it is loop 1 at progress
    // 1.
    if (state.loops >= 0 && position >= state.Length()) {
        loop = state.loops - 1;
        raw = 1.0;
    } else if (local <= 0.0) {
        raw = 0.0;
    } else if (state.duration <= 0.0) {
        raw = 1.0;
    } else {
        // With a delay of 0.2, a duration of 0.5 and position 0.9, local is 0.7, which gives loop
        // 1 at progress 0.4, or 0.6 on the way back of a yoyo.
        loop = static_cast<long>(std::floor(local / state.duration));
        raw = (local - static_cast<double>(loop) * state.duration) / state.duration;
    }
    if (state.loopStyle == LoopStyle::Yoyo && loop % 2 == 1) {
        raw = 1.0 - raw;
    }
    return ApplyEase(state.ease, static_cast<float>(raw));
}

struct LoopSpot {
    long loop = 0;
    double time = 0.0;  // seconds into that loop
};

// Splits a play head into loop and time for sequences. A boundary between loops belongs to the
// later loop at time 0, but the final end stays in the last loop at its full duration, so no sweep
// enters a loop that does not exist.
LoopSpot Locate(const TweenState& state, double position) {
    const double d = state.duration;
    if (d <= 0.0 || position <= state.delay) {
        return {};
    }
    if (state.loops >= 0 && position >= state.Length()) {
        return {state.loops - 1, d};
    }
    const double local = position - state.delay;
    const long loop = static_cast<long>(std::floor(local / d));
    return {loop, local - static_cast<double>(loop) * d};
}

// Loops between `loop` and `lastLoop` that a single huge step would jump over are skipped, keeping
// the parity that decides a yoyo's direction, so an endless short sequence cannot stall a frame.
long SkipWholeLoops(long loop, long lastLoop) {
    // From loop 1 towards loop 10 there are 7 to spare, rounded down to 6, so play goes on at loop
    // 7. Callbacks in the skipped loops do not run.
    long skippable = lastLoop - loop - 2;
    if (skippable <= 0) {
        return loop;
    }
    skippable -= skippable % 2;
    return loop + skippable;
}

}  // namespace

// The one step that both kinds of tween go through, called by Update, by a completing Kill and by
// SweepTimeline for children. A child whose target is gone is passed over and its sequence plays
// on, while a top-level tween is killed.
void TweenRegistry::Advance(TweenState& state, double to, bool forward, bool silent) {
    if (!state.target.IsAlive()) {
        if (state.parent == kNoSlot) {
            MarkKilled(state);
        }
        return;
    }
    const double length = state.Length();
    to = std::clamp(to, 0.0, length);
    const double from = state.position;
    // Restart and MarkKilled both raise playSerial, so a changed value after a callback means this
    // step is out of date and must not write its results over the new state.
    const std::uint32_t serial = state.playSerial;
    if (state.kind == Kind::Value) {
        MoveValue(state, to, forward);
    } else {
        MoveSequence(state, from, to, forward, silent);
        if (state.killed || state.playSerial != serial) {
            return;  // a callback killed or restarted it
        }
    }
    // Stored before the completion callback runs, so Elapsed read from inside it already gives the
    // end.
    state.position = to;
    const bool topLevel = state.parent == kNoSlot;
    if (forward && to >= length) {
        // Completion is reported once per arrival. Moving off the end clears the flag below, which
        // lets a reusable tween report again next time.
        if (state.completed) {
            return;
        }
        state.completed = true;
        if (topLevel) {
            state.playing = false;
        }
        if (!silent && state.onComplete) {
            state.onComplete();
        }
        // A callback that restarted the tween has raised the serial, and the tween then lives on
        // even though it is not reusable.
        if (topLevel && !state.reusable && state.playSerial == serial) {
            MarkKilled(state);
        }
        return;
    }
    state.completed = false;
    if (!forward && to <= 0.0 && topLevel) {
        state.playing = false;
    }
}

void TweenRegistry::Restart(TweenState& state) {
    ResetForRestart(state);
    // Tells any sweep still running on this tween to stop, so that it does not move the play head
    // away from 0 again.
    ++state.playSerial;
    state.backwards = false;
    state.playing = true;
}

void TweenRegistry::ResetForRestart(TweenState& state) {
    state.position = 0.0;
    state.started = false;
    state.completed = false;
    // Lets a callback placed at time 0 fire again, as SweepTimeline otherwise counts it as passed.
    state.leftStart = false;
    for (const SequenceItem& item : state.items) {
        if (item.child != kNoSlot) {
            ResetForRestart(*slots_[item.child]);
        }
    }
}

void TweenRegistry::MoveValue(TweenState& state, double to, bool forward) {
    if (!state.started) {
        // The start value is taken when the tween begins, not when it is made: inside a sequence
        // the object has usually moved on by then.
        const bool begins = to > state.delay || to >= state.Length();
        if (!forward || !begins) {
            return;
        }
        TakeStartValue(state);
        state.started = true;
    }
    // An even number of yoyo loops finishes on the start value, so the requested angle must not be
    // written there.
    const bool endsBackAtStart = state.loopStyle == LoopStyle::Yoyo && state.loops % 2 == 0;
    if (state.shortestTurn && to >= state.Length() && !endsBackAtStart) {
        // The short way round may end a full turn away (370 instead of 10): land on the angle
        // that was asked for.
        Write(state, state.requested);
        return;
    }
    WriteValue(state, EasedProgress(state, to));
}

void TweenRegistry::TakeStartValue(TweenState& state) {
    state.blendedSoFar = glm::vec3(0.0f);
    // A blended tween adds steps to whatever value it finds, so it needs no start value, only a
    // cleared running total.
    if (state.mode == ValueMode::Blended) {
        return;
    }
    state.from = Read(state);
    state.requested = state.to;
    if (state.mode == ValueMode::Relative) {
        state.to = state.from + state.by;
    }
    for (int axis = 0; axis < 3; ++axis) {
        if ((state.axes & (1 << axis)) == 0) {
            state.to[axis] = state.from[axis];
        } else if (state.shortestTurn && state.mode == ValueMode::Absolute) {
            // From 350 to 10 the difference of -340 folds to 20, so the end becomes 370 and the
            // turn passes through 360 instead of going back through 180.
            state.to[axis] = state.from[axis] + ShortestTurn(state.to[axis] - state.from[axis]);
        }
    }
}

void TweenRegistry::WriteValue(TweenState& state, float eased) {
    if (state.mode == ValueMode::Blended) {
        // Only this tween's change since its last step is added, so other blended tweens (and
        // anything else moving the object) keep their share.
        const glm::vec3 total = state.by * eased;
        // With `by` at 10 and eased progress going from 0.3 to 0.5, the total goes from 3 to 5 and
        // 2 is added. Playing backwards makes the step negative and takes the share out again.
        const glm::vec3 step = total - state.blendedSoFar;
        state.blendedSoFar = total;
        Write(state, Read(state) + step);
        return;
    }
    glm::vec3 value = state.from + (state.to - state.from) * eased;
    if (state.axes != AllAxesOf(state.valueType)) {
        // Reads the value afresh on each step, so axes outside the mask keep what other code or
        // another tween has given them.
        glm::vec3 current = Read(state);
        for (int axis = 0; axis < 3; ++axis) {
            if ((state.axes & (1 << axis)) != 0) {
                current[axis] = value[axis];
            }
        }
        value = current;
    }
    Write(state, value);
}

// Splits the move at loop boundaries. With 2 s loops and no delay, 1.5 to 2.5 plays loop 0 from
// 1.5 to 2, rewinds silently if loops restart, then plays loop 1 from 0 to 0.5. A sweep that
// returns false was interrupted, and nothing more is played.
void TweenRegistry::MoveSequence(TweenState& state, double from, double to, bool forward, bool silent) {
    const double d = state.duration;
    const LoopSpot start = Locate(state, from);
    const LoopSpot end = Locate(state, to);
    const bool restartLoops = state.loopStyle == LoopStyle::Restart;
    // Read by Kill, which refuses to complete a sequence while its own sweep is on the stack.
    state.sweeping = true;
    long loop = start.loop;
    double time = start.time;
    bool ok = true;
    if (forward) {
        while (ok && loop < end.loop) {
            ok = SweepLoop(state, loop, time, d, true, silent);
            loop = SkipWholeLoops(loop + 1, end.loop);
            // A restarting loop puts everything back to its start values before playing again.
            if (ok && restartLoops) {
                ok = SweepTimeline(state, d, 0.0, false, true);
            }
            time = 0.0;
        }
        if (ok) {
            SweepLoop(state, loop, time, end.time, true, silent);
        }
    } else {
        while (ok && loop > end.loop) {
            ok = SweepLoop(state, loop, time, 0.0, false, silent);
            // Negating both loop numbers lets the same helper count downwards: after loop 9 on the
            // way to loop 0 it goes on at loop 2.
            loop = -SkipWholeLoops(-(loop - 1), -end.loop);
            if (ok && restartLoops) {
                // Silently puts the children at their end values, since the earlier loop is
                // entered from its end.
                ok = SweepTimeline(state, 0.0, d, true, true);
            }
            time = d;
        }
        if (ok) {
            SweepLoop(state, loop, time, end.time, false, silent);
        }
    }
    state.sweeping = false;
}

bool TweenRegistry::SweepLoop(TweenState& state, long loop, double fromTime, double toTime, bool forward,
                              bool silent) {
    if (state.loopStyle == LoopStyle::Yoyo && loop % 2 == 1) {
        const double d = state.duration;
        // In a mirrored loop of 2 s, playing 0.5 to 1.5 forwards sweeps the timeline from 1.5 down
        // to 0.5. As callbacks fire on forward sweeps only, they stay quiet here, but do run when
        // a mirrored loop is played backwards.
        return SweepTimeline(state, d - fromTime, d - toTime, !forward, silent);
    }
    return SweepTimeline(state, fromTime, toTime, forward, silent);
}

bool TweenRegistry::SweepTimeline(TweenState& state, double from, double to, bool forward, bool silent) {
    const std::uint32_t serial = state.playSerial;
    auto interrupted = [&] { return state.killed || state.playSerial != serial; };
    if (forward) {
        for (std::size_t i = 0; i < state.items.size(); ++i) {
            const double start = state.items[i].start;
            const std::uint32_t childSlot = state.items[i].child;
            if (childSlot == kNoSlot) {
                // The range excludes `from` and includes `to`, so steps that meet at a callback's
                // time fire it once. leftStart covers a callback at 0, which `start > from` would
                // miss on the first step.
                const bool reached = start <= to && (start > from || !state.leftStart);
                if (!silent && reached && state.items[i].callback) {
                    state.items[i].callback();
                    if (interrupted()) {
                        return false;
                    }
                }
                continue;
            }
            TweenState& child = *slots_[childSlot];
            if (child.killed || to < start) {
                continue;
            }
            const double childTo = std::min(to - start, child.Length());
            // Skips a child already standing where it should be. One at 0 that has not completed
            // still goes through, so that a child of no length gets to finish.
            if (childTo == child.position && (child.completed || childTo > 0.0)) {
                continue;
            }
            Advance(child, childTo, true, silent);
            if (interrupted()) {
                return false;
            }
        }
        state.leftStart = true;
        return true;
    }
    // Walks in reverse so that, where two children drive the same value, the earlier one writes
    // last and its start value remains after a full rewind.
    for (std::size_t i = state.items.size(); i-- > 0;) {
        const std::uint32_t childSlot = state.items[i].child;
        if (childSlot == kNoSlot) {
            continue;  // callbacks belong to forward play
        }
        TweenState& child = *slots_[childSlot];
        // For a child that starts at 1 and lasts 0.5, a time of 1.2 gives 0.2, 0.4 gives 0 and 2
        // gives 0.5.
        const double childTo = std::clamp(to - state.items[i].start, 0.0, child.Length());
        if (child.killed || childTo == child.position) {
            continue;
        }
        Advance(child, childTo, false, silent);
        if (interrupted()) {
            return false;
        }
    }
    if (to <= 0.0) {
        state.leftStart = false;
    }
    return true;
}

}  // namespace engine::tween_detail

/*
 * Lays out a sequence's timeline by appending items with a start time and moving the sequence's
 * end. The builder methods resolve their handle through Editable on every call, change nothing
 * when it yields null, and return the handle so calls can be chained. Two marks in the state steer
 * placement: `duration`, where the next Then or Call lands, and `lastThenStart`, which With
 * reuses.
 */
#include "platform/tween/TweenSequence.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/tween/TweenRegistry.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNoSlot;
using tween_detail::TweenRegistry;
using tween_detail::TweenState;

namespace {

// The sequence behind a handle, ready to take more: not in the middle of playing through itself.
TweenState* Editable(TweenId id) {
    TweenState* sequence = TweenRegistry::Instance().Find(id);
    if (!sequence || sequence->kind != Kind::Sequence) {
        return nullptr;
    }
    if (sequence->sweeping) {
        Log::Warning("Tweens: a sequence cannot be extended from its own callbacks");
        return nullptr;
    }
    return sequence;
}

void Place(TweenId sequenceId, const TweenHandle& part, bool alongside) {
    TweenRegistry& registry = TweenRegistry::Instance();
    TweenState* sequence = Editable(sequenceId);
    TweenState* child = registry.Find(part.Id());
    // Adopt comes last in the test, so a child stays in the running list when the sequence cannot
    // take it.
    if (!sequence || !child || !registry.Adopt(*sequence, *child)) {
        return;
    }
    // Then(0.5 s), Then(1 s), With(2 s) start at 0, 0.5 and 0.5, while `duration` grows to 0.5,
    // 1.5 and 2.5.
    const double start = alongside ? sequence->lastThenStart : sequence->duration;
    if (!alongside) {
        sequence->lastThenStart = start;
    }
    sequence->duration = std::max(sequence->duration, start + child->Length());
    sequence->items.push_back({start, child->slot, {}});
}

}  // namespace

TweenSequence TweenSequence::Then(const TweenHandle& next) {
    Place(id_, next, false);
    return *this;
}

TweenSequence TweenSequence::With(const TweenHandle& partner) {
    Place(id_, partner, true);
    return *this;
}

TweenSequence TweenSequence::Wait(float seconds) {
    if (TweenState* sequence = Editable(id_)) {
        // Moves only the end; `lastThenStart` stays, so a With after a Wait still lines up with
        // the last Then.
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}

TweenSequence TweenSequence::Call(std::function<void()> callback) {
    if (TweenState* sequence = Editable(id_)) {
        sequence->items.push_back({sequence->duration, kNoSlot, std::move(callback)});
    }
    return *this;
}

}  // namespace engine

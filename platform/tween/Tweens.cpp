/*
 * Turns each kind of animation into a pooled TweenState and hands back a handle to it. The
 * factories differ mainly in three choices: the value type, the axis mask and the mode, which the
 * Make helpers write into a state that NewValueTween obtains from the registry. No current value
 * is read here; the accessors are stored for playback to use. The remaining methods forward to the
 * single registry.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenRegistry.h"

namespace engine {

using tween_detail::kAllAxes;
using tween_detail::kAxisX;
using tween_detail::kAxisY;
using tween_detail::Kind;
using tween_detail::TweenRegistry;
using tween_detail::TweenState;
using tween_detail::ValueMode;
using tween_detail::ValueType;

namespace {

// Holds the setup shared by all value tweens. The registry keeps each state behind its own
// pointer, so the returned reference stays good while the caller fills in the rest, even if the
// pool grows.
TweenState& NewValueTween(TweenTarget target, float seconds, ValueMode mode) {
    TweenState& state = TweenRegistry::Instance().Create(Kind::Value, std::move(target));
    // Negative seconds become 0, which keeps the timeline from having an end before its beginning.
    state.duration = std::max(0.0f, seconds);
    state.mode = mode;
    return state;
}

// `valueType` has to match the accessor that is filled in, because the state has room for all
// three kinds. A float travels in the x component, hence the X mask.
Tween MakeFloat(TweenTarget target, FloatAccess access, float to, float seconds) {
    TweenState& state = NewValueTween(std::move(target), seconds, ValueMode::Absolute);
    state.valueType = ValueType::Float;
    state.axes = kAxisX;
    state.floatAccess = std::move(access);
    state.to = glm::vec3(to, 0.0f, 0.0f);
    return Tween(TweenRegistry::IdOf(state));
}

// `axes` says which components the tween is meant to drive; the vector is widened with z = 0 to
// fit the state's common vec3 storage.
Tween MakeVec2(TweenTarget target, Vec2Access access, glm::vec2 to, std::uint8_t axes, float seconds) {
    TweenState& state = NewValueTween(std::move(target), seconds, ValueMode::Absolute);
    state.valueType = ValueType::Vec2;
    state.axes = axes;
    state.vec2Access = std::move(access);
    state.to = glm::vec3(to, 0.0f);
    return Tween(TweenRegistry::IdOf(state));
}

Tween MakeVec3(TweenTarget target, Vec3Access access, glm::vec3 value, std::uint8_t axes, ValueMode mode,
               float seconds) {
    TweenState& state = NewValueTween(std::move(target), seconds, mode);
    state.valueType = ValueType::Vec3;
    state.axes = axes;
    state.vec3Access = std::move(access);
    // An absolute tween knows its end now. The other two modes know only an offset, kept in `by`
    // until the start value has been read.
    if (mode == ValueMode::Absolute) {
        state.to = value;
    } else {
        state.by = value;
    }
    return Tween(TweenRegistry::IdOf(state));
}

}  // namespace

Tween Tweens::FloatTo(TweenTarget target, FloatAccess value, float to, float seconds) {
    return MakeFloat(std::move(target), std::move(value), to, seconds);
}

Tween Tweens::Vec2To(TweenTarget target, Vec2Access value, glm::vec2 to, float seconds) {
    return MakeVec2(std::move(target), std::move(value), to, kAxisX | kAxisY, seconds);
}

Tween Tweens::Vec3To(TweenTarget target, Vec3Access value, glm::vec3 to, float seconds) {
    return MakeVec3(std::move(target), std::move(value), to, kAllAxes, ValueMode::Absolute, seconds);
}

// Builds the same state as Vec3To; the bound MoveTo overload for objects with a position channel
// ends up here.
Tween Tweens::MoveTo(TweenTarget target, Vec3Access position, glm::vec3 to, float seconds) {
    return MakeVec3(std::move(target), std::move(position), to, kAllAxes, ValueMode::Absolute, seconds);
}

// The zeros for y and z are fillers, not destinations: the mask leaves those axes out, so another
// tween can drive them at the same time.
Tween Tweens::MoveXTo(TweenTarget target, Vec3Access position, float x, float seconds) {
    return MakeVec3(std::move(target), std::move(position), {x, 0.0f, 0.0f}, kAxisX, ValueMode::Absolute,
                    seconds);
}

Tween Tweens::MoveYTo(TweenTarget target, Vec3Access position, float y, float seconds) {
    return MakeVec3(std::move(target), std::move(position), {0.0f, y, 0.0f}, kAxisY, ValueMode::Absolute,
                    seconds);
}

// The end depends on where the object is when the tween begins: made at x = 1 but begun at x = 5,
// an offset of 2 ends at 7.
Tween Tweens::MoveBy(TweenTarget target, Vec3Access position, glm::vec3 offset, float seconds) {
    return MakeVec3(std::move(target), std::move(position), offset, kAllAxes, ValueMode::Relative, seconds);
}

// Unlike MoveBy, overlapping tweens keep their own share of the movement: offsets of +3 and -1 on
// one axis together give +2.
Tween Tweens::MoveByBlended(TweenTarget target, Vec3Access position, glm::vec3 offset, float seconds) {
    return MakeVec3(std::move(target), std::move(position), offset, kAllAxes, ValueMode::Blended, seconds);
}

Tween Tweens::RotateTo(TweenTarget target, Vec3Access euler, glm::vec3 to, float seconds) {
    Tween tween = MakeVec3(std::move(target), std::move(euler), to, kAllAxes, ValueMode::Absolute, seconds);
    // MakeVec3 returns only a handle, so the state is looked up again to set the flag. With it,
    // going from 350 to 10 degrees turns through 20 degrees instead of back through 340.
    TweenRegistry::Instance().Find(tween.Id())->shortestTurn = true;
    return tween;
}

// Leaves `shortestTurn` off, so 720 degrees means two full turns rather than none.
Tween Tweens::RotateBy(TweenTarget target, Vec3Access euler, glm::vec3 degrees, float seconds) {
    return MakeVec3(std::move(target), std::move(euler), degrees, kAllAxes, ValueMode::Relative, seconds);
}

Tween Tweens::ScaleTo(TweenTarget target, Vec3Access scale, glm::vec3 to, float seconds) {
    return MakeVec3(std::move(target), std::move(scale), to, kAllAxes, ValueMode::Absolute, seconds);
}

// Spreads one number over the three axes, so 1.5 becomes (1.5, 1.5, 1.5), and leaves the rest to
// the vector overload.
Tween Tweens::ScaleTo(TweenTarget target, Vec3Access scale, float uniform, float seconds) {
    return ScaleTo(std::move(target), std::move(scale), glm::vec3(uniform), seconds);
}

Tween Tweens::ScaleXTo(TweenTarget target, Vec3Access scale, float x, float seconds) {
    return MakeVec3(std::move(target), std::move(scale), {x, 0.0f, 0.0f}, kAxisX, ValueMode::Absolute,
                    seconds);
}

// `to` is not clamped here, so keeping it within the range the opacity accepts is up to the caller
// or the setter.
Tween Tweens::FadeTo(TweenTarget target, FloatAccess opacity, float to, float seconds) {
    return MakeFloat(std::move(target), std::move(opacity), to, seconds);
}

Tween Tweens::AnchoredMoveTo(TweenTarget target, Vec2Access anchored, glm::vec2 to, float seconds) {
    return MakeVec2(std::move(target), std::move(anchored), to, kAxisX | kAxisY, seconds);
}

Tween Tweens::AnchoredMoveXTo(TweenTarget target, Vec2Access anchored, float x, float seconds) {
    return MakeVec2(std::move(target), std::move(anchored), {x, 0.0f}, kAxisX, seconds);
}

// The value must sit in the component its mask names: y goes second here, while AnchoredMoveXTo
// puts x first.
Tween Tweens::AnchoredMoveYTo(TweenTarget target, Vec2Access anchored, float y, float seconds) {
    return MakeVec2(std::move(target), std::move(anchored), {0.0f, y}, kAxisY, seconds);
}

Tween Tweens::OrthoSizeTo(TweenTarget target, FloatAccess size, float to, float seconds) {
    return MakeFloat(std::move(target), std::move(size), to, seconds);
}

// Starts with no items and zero length; the builder methods extend it afterwards. `target` stands
// for the sequence as a whole, and the default one has a null key and always counts as alive.
TweenSequence Tweens::Sequence(TweenTarget target) {
    TweenState& state = TweenRegistry::Instance().Create(Kind::Sequence, std::move(target));
    return TweenSequence(TweenRegistry::IdOf(state));
}

// Both deltas are passed on because each tween chooses its clock, so scaled and unscaled tweens
// can run in the same step.
void Tweens::Update(float scaledDelta, float unscaledDelta) {
    TweenRegistry::Instance().Update(scaledDelta, unscaledDelta);
}

int Tweens::KillTarget(const void* key, bool complete) {
    return TweenRegistry::Instance().KillTarget(key, complete);
}

void Tweens::KillAll(bool complete) {
    TweenRegistry::Instance().KillAll(complete);
}

int Tweens::ActiveCount() {
    return TweenRegistry::Instance().ActiveCount();
}

// Counts free slots as well as occupied ones, so it can exceed ActiveCount even when nothing is
// running.
int Tweens::PoolSize() {
    return TweenRegistry::Instance().PoolSize();
}

void Tweens::Reserve(int count) {
    TweenRegistry::Instance().Reserve(count);
}

}  // namespace engine

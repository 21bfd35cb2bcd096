#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAccess.h"
#include "platform/tween/TweenBinding.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/TweenTarget.h"

namespace engine {

// The game's tweening library. Tweens start playing when made (unless made Paused), on scaled
// time with the OutQuad ease, once, and are discarded when they finish (unless Reusable). Every
// value is read when its tween begins, so a tween made now animates from wherever the object is
// when it actually starts. Main thread only.
class Tweens {
public:
    // Any value through a getter and a setter.
    static Tween FloatTo(TweenTarget target, FloatAccess value, float to, float seconds);
    static Tween Vec2To(TweenTarget target, Vec2Access value, glm::vec2 to, float seconds);
    static Tween Vec3To(TweenTarget target, Vec3Access value, glm::vec3 to, float seconds);

    // Positions. MoveBy goes to where the object was at the start plus `offset`; MoveByBlended
    // adds `offset` bit by bit, so several of them on one object (a bottle lifted and dropped
    // again mid-way) add up instead of fighting.
    static Tween MoveTo(TweenTarget target, Vec3Access position, glm::vec3 to, float seconds);
    static Tween MoveXTo(TweenTarget target, Vec3Access position, float x, float seconds);
    static Tween MoveYTo(TweenTarget target, Vec3Access position, float y, float seconds);
    static Tween MoveBy(TweenTarget target, Vec3Access position, glm::vec3 offset, float seconds);
    static Tween MoveByBlended(TweenTarget target, Vec3Access position, glm::vec3 offset, float seconds);

    // Euler angles in degrees. RotateTo turns the short way round on each axis; RotateBy turns by
    // exactly `degrees` from where it starts.
    static Tween RotateTo(TweenTarget target, Vec3Access euler, glm::vec3 to, float seconds);
    static Tween RotateBy(TweenTarget target, Vec3Access euler, glm::vec3 degrees, float seconds);

    static Tween ScaleTo(TweenTarget target, Vec3Access scale, glm::vec3 to, float seconds);
    static Tween ScaleTo(TweenTarget target, Vec3Access scale, float uniform, float seconds);
    static Tween ScaleXTo(TweenTarget target, Vec3Access scale, float x, float seconds);

    // UI: group opacity and the anchored position of a rectangle.
    static Tween FadeTo(TweenTarget target, FloatAccess opacity, float to, float seconds);
    static Tween AnchoredMoveTo(TweenTarget target, Vec2Access anchored, glm::vec2 to, float seconds);
    static Tween AnchoredMoveXTo(TweenTarget target, Vec2Access anchored, float x, float seconds);
    static Tween AnchoredMoveYTo(TweenTarget target, Vec2Access anchored, float y, float seconds);

    // Camera: the orthographic size (half the view height in world units).
    static Tween OrthoSizeTo(TweenTarget target, FloatAccess size, float to, float seconds);

    // An empty sequence; fill it with Then, With, Wait and Call.
    static TweenSequence Sequence(TweenTarget target = {});

    // The same helpers for engine objects that have a TweenBinding.
    template <HasPositionChannel T>
    static Tween MoveTo(T& object, glm::vec3 to, float seconds) {
        return MoveTo(Bind<T>::Target(object), Bind<T>::Position(object), to, seconds);
    }
    template <HasPositionChannel T>
    static Tween MoveXTo(T& object, float x, float seconds) {
        return MoveXTo(Bind<T>::Target(object), Bind<T>::Position(object), x, seconds);
    }
    template <HasPositionChannel T>
    static Tween MoveYTo(T& object, float y, float seconds) {
        return MoveYTo(Bind<T>::Target(object), Bind<T>::Position(object), y, seconds);
    }
    template <HasPositionChannel T>
    static Tween MoveBy(T& object, glm::vec3 offset, float seconds) {
        return MoveBy(Bind<T>::Target(object), Bind<T>::Position(object), offset, seconds);
    }
    template <HasPositionChannel T>
    static Tween MoveByBlended(T& object, glm::vec3 offset, float seconds) {
        return MoveByBlended(Bind<T>::Target(object), Bind<T>::Position(object), offset, seconds);
    }
    template <HasRotationChannel T>
    static Tween RotateTo(T& object, glm::vec3 to, float seconds) {
        return RotateTo(Bind<T>::Target(object), Bind<T>::Rotation(object), to, seconds);
    }
    template <HasRotationChannel T>
    static Tween RotateBy(T& object, glm::vec3 degrees, float seconds) {
        return RotateBy(Bind<T>::Target(object), Bind<T>::Rotation(object), degrees, seconds);
    }
    template <HasScaleChannel T>
    static Tween ScaleTo(T& object, glm::vec3 to, float seconds) {
        return ScaleTo(Bind<T>::Target(object), Bind<T>::Scale(object), to, seconds);
    }
    template <HasScaleChannel T>
    static Tween ScaleTo(T& object, float uniform, float seconds) {
        return ScaleTo(Bind<T>::Target(object), Bind<T>::Scale(object), uniform, seconds);
    }
    template <HasScaleChannel T>
    static Tween ScaleXTo(T& object, float x, float seconds) {
        return ScaleXTo(Bind<T>::Target(object), Bind<T>::Scale(object), x, seconds);
    }
    template <HasOpacityChannel T>
    static Tween FadeTo(T& object, float to, float seconds) {
        return FadeTo(Bind<T>::Target(object), Bind<T>::Opacity(object), to, seconds);
    }
    template <HasAnchoredPositionChannel T>
    static Tween AnchoredMoveTo(T& object, glm::vec2 to, float seconds) {
        return AnchoredMoveTo(Bind<T>::Target(object), Bind<T>::AnchoredPosition(object), to, seconds);
    }
    template <HasAnchoredPositionChannel T>
    static Tween AnchoredMoveXTo(T& object, float x, float seconds) {
        return AnchoredMoveXTo(Bind<T>::Target(object), Bind<T>::AnchoredPosition(object), x, seconds);
    }
    template <HasAnchoredPositionChannel T>
    static Tween AnchoredMoveYTo(T& object, float y, float seconds) {
        return AnchoredMoveYTo(Bind<T>::Target(object), Bind<T>::AnchoredPosition(object), y, seconds);
    }
    template <HasOrthoSizeChannel T>
    static Tween OrthoSizeTo(T& object, float to, float seconds) {
        return OrthoSizeTo(Bind<T>::Target(object), Bind<T>::OrthoSize(object), to, seconds);
    }

    // One step of every running tween; the engine frame calls it once per frame. Allocates nothing.
    static void Update(float scaledDelta, float unscaledDelta);

    // Kills every running tween and sequence whose target has this key (tweens placed inside a
    // sequence go with their sequence). Returns how many were killed.
    static int KillTarget(const void* key, bool complete = false);
    static int KillTarget(const TweenTarget& target, bool complete = false) {
        return KillTarget(target.Key(), complete);
    }
    static void KillAll(bool complete = false);

    // Running tweens and sequences (kept-alive reusable ones included).
    static int ActiveCount();
    // Tween slots made so far; they are recycled, and grow only when more run at once than ever.
    static int PoolSize();
    // Makes room for this many tweens at once up front.
    static void Reserve(int count);

private:
    template <typename T>
    using Bind = TweenBinding<T>;
};

}  // namespace engine

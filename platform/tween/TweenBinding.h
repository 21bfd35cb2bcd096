#pragma once

#include <concepts>

#include "platform/tween/TweenAccess.h"
#include "platform/tween/TweenTarget.h"

namespace engine {

// How the typed tween helpers reach into an engine object. Give a type its own TweenBinding with
// `static TweenTarget Target(T&)` plus any of the channels below; each helper of Tweens accepts
// the types whose binding has its channel:
//   static Vec3Access Position(T&);          MoveTo, MoveBy, MoveByBlended, MoveXTo, MoveYTo
//   static Vec3Access Rotation(T&);          RotateTo, RotateBy (Euler angles in degrees)
//   static Vec3Access Scale(T&);             ScaleTo, ScaleXTo
//   static FloatAccess Opacity(T&);          FadeTo
//   static Vec2Access AnchoredPosition(T&);  AnchoredMoveTo, AnchoredMoveXTo, AnchoredMoveYTo
//   static FloatAccess OrthoSize(T&);        OrthoSizeTo
template <typename T>
struct TweenBinding;

template <typename T>
concept TweenBound = requires(T& object) {
    { TweenBinding<T>::Target(object) } -> std::convertible_to<TweenTarget>;
};

template <typename T>
concept HasPositionChannel = TweenBound<T> && requires(T& object) {
    { TweenBinding<T>::Position(object) } -> std::convertible_to<Vec3Access>;
};
template <typename T>
concept HasRotationChannel = TweenBound<T> && requires(T& object) {
    { TweenBinding<T>::Rotation(object) } -> std::convertible_to<Vec3Access>;
};
template <typename T>
concept HasScaleChannel = TweenBound<T> && requires(T& object) {
    { TweenBinding<T>::Scale(object) } -> std::convertible_to<Vec3Access>;
};
template <typename T>
concept HasOpacityChannel = TweenBound<T> && requires(T& object) {
    { TweenBinding<T>::Opacity(object) } -> std::convertible_to<FloatAccess>;
};
template <typename T>
concept HasAnchoredPositionChannel = TweenBound<T> && requires(T& object) {
    { TweenBinding<T>::AnchoredPosition(object) } -> std::convertible_to<Vec2Access>;
};
template <typename T>
concept HasOrthoSizeChannel = TweenBound<T> && requires(T& object) {
    { TweenBinding<T>::OrthoSize(object) } -> std::convertible_to<FloatAccess>;
};

}  // namespace engine

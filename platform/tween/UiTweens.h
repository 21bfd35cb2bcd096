#pragma once

// Tween bindings of UI rectangles, group opacity and the camera, so pages and the board write:
//   Tweens::AnchoredMoveYTo(shopRect, 0.0f, 0.3f).WithClock(TweenClock::Unscaled);
//   Tweens::ScaleTo(pageRect, 1.0f, 0.3f);   Tweens::FadeTo(pageOpacity, 1.0f, 0.5f);
//   Tweens::OrthoSizeTo(boardCamera, size, 0.5f);
// Keyed by the component's scene object; a tween stops quietly once its component is destroyed.
// Code that includes this links the UI and render modules itself.

#include "platform/render/Camera.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/RectPlacement.h"

namespace engine {

// The anchored position, and the scale of the rectangle's transform (UI scales about the pivot).
template <>
struct TweenBinding<RectPlacement> {
    static TweenTarget Target(RectPlacement& rect) { return TweenTargetOf(rect); }
    static Vec2Access AnchoredPosition(RectPlacement& rect) {
        RectPlacement* r = &rect;
        return {[r] { return r->AnchoredPosition(); },
                [r](const glm::vec2& value) { r->SetAnchoredPosition(value); }};
    }
    static Vec3Access Scale(RectPlacement& rect) {
        return TweenBinding<Transform>::Scale(rect.Object().GetTransform());
    }
};

template <>
struct TweenBinding<GroupOpacity> {
    static TweenTarget Target(GroupOpacity& group) { return TweenTargetOf(group); }
    static FloatAccess Opacity(GroupOpacity& group) {
        GroupOpacity* g = &group;
        return {[g] { return g->Opacity(); }, [g](float value) { g->SetOpacity(value); }};
    }
};

template <>
struct TweenBinding<Camera> {
    static TweenTarget Target(Camera& camera) { return TweenTargetOf(camera); }
    static FloatAccess OrthoSize(Camera& camera) {
        Camera* c = &camera;
        return {[c] { return c->OrthographicSize(); }, [c](float value) { c->SetOrthographicSize(value); }};
    }
};

}  // namespace engine

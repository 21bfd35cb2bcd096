#pragma once

#include "platform/ui/CanvasScaling.h"
#include "platform/ui/RectLayout.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class SceneObject;

// What a UI object gets from the objects above it: its rectangle, how its frame maps to the
// canvas and on to the window, the opacity of the groups above, whether a group lets presses
// through, and the scroll views' clipping.
struct UiBranch {
    // Own rectangle in layout units, in the coordinates shared with the parent (a rectangle is
    // not re-based at its own corner); children are laid out inside it in the same coordinates.
    UiRect localRect;
    UiFrameMap toCanvas;  // those coordinates -> root canvas layout space, this object's scale included
    CanvasToScreen toScreen;
    float opacity = 1.0f;
    bool letsPointerThrough = false;
    std::optional<UiRect> clip;          // window pixels; applies to this object
    std::optional<UiRect> clipChildren;  // what its children get

    UiRect CanvasRect() const { return toCanvas.Apply(localRect); }
    UiRect ScreenRect() const { return toScreen.ToScreen(CanvasRect()); }
    // Pixels per layout unit of the canvas, without the scales of the objects above.
    float CanvasPixelsPerUnit() const { return toScreen.pixelsPerUnit; }
    // Pixels per layout unit here, scales included (x axis).
    float PixelsPerUnit() const { return toScreen.pixelsPerUnit * toCanvas.scale.x; }
};

std::optional<UiRect> IntersectClips(const std::optional<UiRect>& a, const UiRect& b);

// The UI as a tree over the scene: the enabled canvases, their drawing order, and the place of
// every object inside them. Class-wide, as there is one window.
class UiTree {
public:
    // The window size in pixels the canvases fit themselves to; the UI's draw pass keeps it up
    // to date, and a run without a renderer sets it once (540 x 960 until then).
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);

    // Canvases drawn on their own (roots, and nested ones that override sorting), bottom first.
    static std::vector<Canvas*> DrawOrder();
    // The same into a list kept by the caller (steady frames do not allocate).
    static void DrawOrder(std::vector<Canvas*>& order);
    static bool Empty();

    // The object's branch, or nothing when it is not inside an enabled root canvas or is
    // inactive in the hierarchy.
    static std::optional<UiBranch> BranchOf(const SceneObject& object);
    static UiBranch RootBranch(const Canvas& root);
    static UiBranch Descend(const UiBranch& parent, const SceneObject& child);

    // Visits `drawRoot`'s object and every active object below it that it draws, parents before
    // children, in drawing order. Canvases drawn on their own are left to their own walk.
    template <typename Visit>
    static void Walk(const Canvas& drawRoot, Visit&& visit);

    // Kept by Canvas as it is enabled and disabled.
    static void Enlist(Canvas& canvas);
    static void Delist(Canvas& canvas);

private:
    template <typename Visit>
    static void WalkChildren(const SceneObject& object, const UiBranch& branch, Visit& visit);
    static bool DrawsSeparately(const SceneObject& object);
    static std::optional<UiBranch> BranchOfActive(const SceneObject& object);
    static const SceneObject& ObjectOf(const Canvas& canvas);
};

}  // namespace engine

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

template <typename Visit>
void UiTree::Walk(const Canvas& drawRoot, Visit&& visit) {
    const std::optional<UiBranch> rootBranch = BranchOf(ObjectOf(drawRoot));
    if (!rootBranch) {
        return;
    }
    visit(ObjectOf(drawRoot), *rootBranch);
    WalkChildren(ObjectOf(drawRoot), *rootBranch, visit);
}

template <typename Visit>
void UiTree::WalkChildren(const SceneObject& object, const UiBranch& branch, Visit& visit) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.ActiveSelf() || DrawsSeparately(child)) {
            continue;
        }
        const UiBranch childBranch = Descend(branch, child);
        visit(child, childBranch);
        WalkChildren(child, childBranch, visit);
    }
}

}  // namespace engine

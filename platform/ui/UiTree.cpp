/*
 * Works out where each UI object lies in the window and in which order canvases are drawn. A root
 * canvas turns the window size into a first branch, and Descend derives each child's branch from
 * its parent's. Walks from the top and single lookups from below both use Descend, so painting and
 * hit testing agree. Branches are not cached: each query reads the scene and the screen size as
 * they are now.
 */
#include "platform/ui/UiTree.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/ScrollView.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

struct TreeState {
    std::vector<Canvas*> canvases;  // enabled, in the order they were enabled
    glm::vec2 screenSize{540.0f, 960.0f};
};

TreeState& State() {
    static TreeState state;
    return state;
}

// Looks at the component's own switch only; whether the object is active is for the callers to
// check.
template <typename T>
const T* Enabled(const SceneObject& object) {
    const T* found = object.GetComponent<T>();
    return found && found->Enabled() ? found : nullptr;
}

}  // namespace

std::optional<UiRect> IntersectClips(const std::optional<UiRect>& a, const UiRect& b) {
    if (!a) {
        return b;
    }
    const glm::vec2 lo = glm::max(a->min, b.min);
    const glm::vec2 hi = glm::max(lo, glm::min(a->Max(), b.Max()));
    return UiRect{lo, hi - lo};
}

glm::vec2 UiTree::ScreenSize() {
    return State().screenSize;
}
void UiTree::SetScreenSize(glm::vec2 pixels) {
    State().screenSize = pixels;
}

// Enlisting twice keeps one entry. The list holds bare pointers, so a canvas must be delisted
// before it is destroyed.
void UiTree::Enlist(Canvas& canvas) {
    auto& canvases = State().canvases;
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) {
        canvases.push_back(&canvas);
    }
}

void UiTree::Delist(Canvas& canvas) {
    std::erase(State().canvases, &canvas);
}

bool UiTree::Empty() {
    return State().canvases.empty();
}

std::vector<Canvas*> UiTree::DrawOrder() {
    std::vector<Canvas*> order;
    DrawOrder(order);
    return order;
}

void UiTree::DrawOrder(std::vector<Canvas*>& order) {
    order.clear();
    for (Canvas* canvas : State().canvases) {
        if (canvas->IsActiveAndEnabled() && canvas->DrawsOnItsOwn()) {
            order.push_back(canvas);
        }
    }
    // The enable sequence makes the order total, so a plain sort is stable enough and needs no
    // buffer of its own.
    std::sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        // The layer outranks the order: layer 0 with order 50 is drawn below layer 1 with order 0.
        if (a->EffectiveSortingLayerId() != b->EffectiveSortingLayerId()) {
            return a->EffectiveSortingLayerId() < b->EffectiveSortingLayerId();
        }
        if (a->EffectiveSortingOrder() != b->EffectiveSortingOrder()) {
            return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
        }
        return a->EnableSequence() < b->EnableSequence();
    });
}

const SceneObject& UiTree::ObjectOf(const Canvas& canvas) {
    return canvas.Object();
}

bool UiTree::DrawsSeparately(const SceneObject& object) {
    const Canvas* canvas = Enabled<Canvas>(object);
    return canvas && canvas->OverrideSorting();
}

// Without a scaler, one layout unit is one pixel and the canvas is as large as the window. The
// window height goes into the mapping because layout y points up and screen y down.
UiBranch UiTree::RootBranch(const Canvas& root) {
    const glm::vec2 window = ScreenSize();
    CanvasScale scale{1.0f, window};
    if (const CanvasScaler* scaler = Enabled<CanvasScaler>(root.Object())) {
        scale = scaler->ScaleFor(window);
    }
    UiBranch branch;
    branch.localRect = UiRect{{0.0f, 0.0f}, scale.canvasSize};
    branch.toScreen = CanvasToScreen{scale.pixelsPerUnit, window.y};
    return branch;
}

UiBranch UiTree::Descend(const UiBranch& parent, const SceneObject& child) {
    UiBranch branch;
    branch.toScreen = parent.toScreen;
    branch.opacity = parent.opacity;
    branch.letsPointerThrough = parent.letsPointerThrough;
    if (const GroupOpacity* group = Enabled<GroupOpacity>(child)) {
        // Opacities multiply, so 0.5 inside 0.5 gives 0.25. The flag is only ever added, so an
        // inner group can't take presses again under an outer one that lets them through.
        branch.opacity *= group->Opacity();
        branch.letsPointerThrough |= !group->Interactable() || !group->BlocksPointer();
    }
    // A fully faded branch takes no presses.
    branch.letsPointerThrough |= branch.opacity <= 0.0f;

    glm::vec2 pivot{0.5f, 0.5f};
    if (const RectPlacement* placement = Enabled<RectPlacement>(child)) {
        branch.localRect = PlaceInParent(placement->Anchoring(), parent.localRect);
        pivot = placement->Pivot();
    } else {
        branch.localRect = parent.localRect;
    }
    const glm::vec3 scale = child.GetTransform().LocalScale();
    // The point that scaling holds in place: min 100, size 200 and pivot 0.5 give 200. The scale
    // goes into the map and not into `localRect`, so children are laid out in unscaled units.
    const glm::vec2 pivotPoint = branch.localRect.min + branch.localRect.size * pivot;
    branch.toCanvas = parent.toCanvas.ScaledAbout(pivotPoint, glm::vec2(scale.x, scale.y));

    branch.clip = parent.clipChildren;
    branch.clipChildren = branch.clip;
    // A mask clips its children, not itself. ScreenRect needs the rectangle and both mappings, so
    // this must follow them.
    if (Enabled<ScrollView>(child) || Enabled<RectMask>(child)) {
        branch.clipChildren = IntersectClips(branch.clip, branch.ScreenRect());
    }
    return branch;
}

// One check covers all the parents, so the recursion does not repeat it.
std::optional<UiBranch> UiTree::BranchOf(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    return BranchOfActive(object);
}

// Climbs to the nearest enabled root canvas, then applies Descend on the way back. A disabled
// canvas is passed like a plain object; running out of parents gives nothing.
std::optional<UiBranch> UiTree::BranchOfActive(const SceneObject& object) {
    // Recursing up the parents keeps taps and layout queries free of allocations.
    const Canvas* canvas = Enabled<Canvas>(object);
    if (canvas && canvas->IsRoot()) {
        return RootBranch(*canvas);
    }
    const SceneObject* parent = object.Parent();
    if (!parent) {
        return std::nullopt;
    }
    const std::optional<UiBranch> parentBranch = BranchOfActive(*parent);
    if (!parentBranch) {
        return std::nullopt;
    }
    return Descend(*parentBranch, object);
}

}  // namespace engine

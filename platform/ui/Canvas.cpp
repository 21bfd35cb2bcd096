/*
 * Puts a canvas on the UI tree's list while it is enabled and works out its draw order from the
 * canvases above it. The walk up the parents is done anew on each call, so moving an object or
 * disabling a parent needs no update here.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace engine {

Canvas::Canvas() = default;

Canvas::~Canvas() {
    UiTree::Delist(*this);
}

const Canvas* Canvas::ParentCanvas() const {
    for (const SceneObject* at = Object().Parent(); at; at = at->Parent()) {
        const Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas && canvas->Enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsRoot() const {
    return ParentCanvas() == nullptr;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* parent = overrideSorting_ ? nullptr : ParentCanvas();
    return parent ? parent->EffectiveSortingOrder() : sortingOrder_;
}

int Canvas::EffectiveSortingLayerId() const {
    const Canvas* parent = overrideSorting_ ? nullptr : ParentCanvas();
    return parent ? parent->EffectiveSortingLayerId() : sortingLayerId_;
}

void Canvas::OnEnabled() {
    static std::uint64_t enableCount = 0;
    // The counter is shared by all canvases and raised before it is stored, so 0 is left for a
    // canvas that was never enabled.
    enableSequence_ = ++enableCount;
    UiTree::Enlist(*this);
    UiSystem::Start();
}

void Canvas::OnDisabled() {
    UiTree::Delist(*this);
}

}  // namespace engine

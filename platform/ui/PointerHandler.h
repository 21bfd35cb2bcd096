#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct UiBranch;

// Where the pointer is, for the element it was routed to.
struct PointerContact {
    glm::vec2 screen{0.0f, 0.0f};  // window pixels, y down
    glm::vec2 canvas{0.0f, 0.0f};  // the root canvas's layout units, y up
};

// A UI component that reacts to the pointer: a press that hits a graphic goes to the nearest
// handler on the graphic's object or above it. A handler that does not accept the pointer now
// (not interactable) lets the press fall through to whatever lies below.
class PointerHandler {
public:
    virtual bool AcceptsPointer() const = 0;

    virtual void OnPress(const PointerContact& /*contact*/) {}
    virtual void OnDrag(const PointerContact& /*contact*/) {}
    // `overHandler`: the pointer was released over this handler's own graphics.
    virtual void OnRelease(const PointerContact& /*contact*/, bool /*overHandler*/) {}
    // The press was taken over (a scroll view starts dragging) or the element went away.
    virtual void OnCancel() {}
    // Drags belong to this element itself; otherwise a scroll view above takes over a press
    // that moves far enough.
    virtual bool OwnsDrags() const { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace engine

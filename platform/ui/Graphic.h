#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace engine {

class UiPainter;
struct UiBranch;

// Something the UI draws: an image, a text label. Its tint multiplies what it draws; a button
// that targets it multiplies in its state's tint; the groups above multiply in their opacity.
// A graphic that is a pointer target catches presses inside its rectangle, for the pointer
// handler on its object or above it, or just to keep them from what lies below.
class Graphic : public Component {
public:
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    float Alpha() const { return tint_.a; }
    void SetAlpha(float alpha) { tint_.a = alpha; }

    bool PointerTarget() const { return pointerTarget_; }
    void SetPointerTarget(bool catches) { pointerTarget_ = catches; }

    // Set by the button whose graphic this is.
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    virtual void Paint(UiPainter& painter, const UiBranch& branch) = 0;

protected:
    explicit Graphic(bool pointerTargetByDefault) : pointerTarget_(pointerTargetByDefault) {}
    Color DrawnColor(const UiBranch& branch) const;

private:
    Color tint_ = Color::White();
    Color stateTint_ = Color::White();
    bool pointerTarget_;
};

}  // namespace engine

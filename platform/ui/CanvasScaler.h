#pragma once

#include "platform/core/Component.h"
#include "platform/ui/CanvasScaling.h"

namespace engine {

// On a root canvas: fits the reference layout (432 x 768 by default) to the window. Without one
// a root canvas measures in window pixels.
class CanvasScaler : public Component {
public:
    glm::vec2 ReferenceSize() const { return referenceSize_; }
    void SetReferenceSize(glm::vec2 size) { referenceSize_ = size; }
    CanvasScaleMode Mode() const { return mode_; }
    void SetMode(CanvasScaleMode mode) { mode_ = mode; }

    CanvasScale ScaleFor(glm::vec2 windowPixels) const {
        return ComputeCanvasScale(windowPixels, referenceSize_, mode_);
    }

private:
    glm::vec2 referenceSize_ = kReferenceLayoutSize;
    CanvasScaleMode mode_ = CanvasScaleMode::Fit;
};

}  // namespace engine

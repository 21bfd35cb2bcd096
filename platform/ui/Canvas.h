#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {

// A surface that UI is laid out and drawn on. A canvas on an object without a canvas above it
// is a root: its rectangle is the window, in the layout units of its CanvasScaler. A canvas
// inside another one is drawn with its parent, in its place among its siblings, unless it
// overrides sorting: then it is drawn on its own, ordered with the roots by sorting layer, then
// sorting order (higher on top), then by which was enabled last.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Layers are drawn in ascending id; the name is kept for those who ask by name.
    int SortingLayerId() const { return sortingLayerId_; }
    void SetSortingLayerId(int id) { sortingLayerId_ = id; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    // The camera the page manager hands a root canvas. The UI is always drawn over the world,
    // so it is only kept, not used for drawing.
    Ref<Component> Camera() const { return camera_; }
    void SetCamera(Ref<Component> camera) { camera_ = std::move(camera); }

    // No enabled, active canvas above this one.
    bool IsRoot() const;
    // Drawn as its own layer: a root, or overriding sorting.
    bool DrawsOnItsOwn() const { return IsRoot() || overrideSorting_; }
    // Effective order and layer: a nested canvas that does not override takes its parent's.
    int EffectiveSortingOrder() const;
    int EffectiveSortingLayerId() const;
    // Grows each time a canvas is enabled: the latest is on top among equals.
    std::uint64_t EnableSequence() const { return enableSequence_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    const Canvas* ParentCanvas() const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int sortingLayerId_ = 0;
    std::string sortingLayerName_ = "Default";
    Ref<Component> camera_;
    std::uint64_t enableSequence_ = 0;
};

}  // namespace engine

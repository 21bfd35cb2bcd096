#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// The background behind the board: the sprite of the player's chosen catalogue background over
// the board camera's whole view, stretched to cover it or repeated at its own size as the
// catalogue says. It is drawn in the world, under the bottles, because the interface is always
// drawn above the world.
class BgController : public corvane::Singleton<BgController> {
public:
    static constexpr std::string_view kTypeName = "BgController";

    // The catalogue background bgId; an unknown name changes nothing, an entry without a sprite
    // keeps the sprite and takes only the drawing mode.
    void ChangeSprite(std::string_view bgId);
    // Kept for the layout, which calls it with the camera's new size; the background already
    // covers every camera size, so there is nothing to animate.
    void DoAnimHeight(float height, float duration);

    engine::SpriteRenderer* image() const { return image_.Get(); }
    // Sliced when the catalogue says 1, tiled otherwise. A background has no fixed borders, so
    // sliced stretches the whole picture over the view; tiled repeats it at its own size.
    bool DrawsSliced() const { return sliced_; }
    // The catalogue background shown ("" while the scene's own picture is).
    const std::string& AppliedName() const { return appliedName_; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    // Stretches or tiles the picture over the camera's view and centres it there.
    void CoverView();

    engine::Ref<engine::SpriteRenderer> image_;
    // The scene's own picture, before a catalogue entry is applied, covers the view stretched.
    bool sliced_ = true;
    std::string appliedName_;
};

}  // namespace game

#pragma once

#include "platform/render/DrawTexture.h"
#include "platform/render/DrawTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

struct ImDrawData;
struct ImFontAtlas;

namespace engine {

class DrawTarget;

// Draws Dear ImGui's triangle lists onto a draw target, the font atlas being a texture of that
// target. One instance per ImGui context.
class DrawDataRenderer {
public:
    // Draws `drawData` (made by ImGui::Render) and leaves the target's clip rectangle as it was.
    void Draw(DrawTarget& target, ImFontAtlas& fonts, const ImDrawData& drawData);

    // The target is about to be destroyed (or was replaced): its font texture goes.
    void ForgetRenderer();

private:
    const DrawTexture* FontTexture(DrawTarget& target, ImFontAtlas& fonts);

    DrawTarget* target_ = nullptr;
    std::uint64_t targetIdentity_ = 0;
    std::unique_ptr<DrawTexture> fontTexture_;
    // What the atlas named before the last target change: lists built then still refer to it.
    const void* formerFontTexture_ = nullptr;
    // Reused from frame to frame.
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine

/*
 * Turns ImGui's finished draw data into textured triangle calls on a draw target. The vertices of
 * a draw list are converted to pixels once; its commands then set their clip rectangles and draw
 * their runs of indices over them. The font texture is made on the first Draw for a target and
 * kept until the target changes or ForgetRenderer is called.
 */
#include "platform/debugui/DrawDataRenderer.h"

#include "platform/render/DrawTarget.h"

#include <imgui.h>

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// The shift picks the byte: 0xFF336699 with a shift of 8 gives 0x66.
std::uint8_t Channel(ImU32 color, int shift) {
    return static_cast<std::uint8_t>((color >> shift) & 0xFFu);
}

// ImGui lays out in its own units; the target wants pixels.
DrawVertex ToDrawVertex(const ImDrawVert& vertex, ImVec2 origin, ImVec2 scale) {
    const Rgba8 color{Channel(vertex.col, IM_COL32_R_SHIFT), Channel(vertex.col, IM_COL32_G_SHIFT),
                      Channel(vertex.col, IM_COL32_B_SHIFT), Channel(vertex.col, IM_COL32_A_SHIFT)};
    return DrawVertex{{(vertex.pos.x - origin.x) * scale.x, (vertex.pos.y - origin.y) * scale.y},
                      color,
                      {vertex.uv.x, vertex.uv.y}};
}

}  // namespace

void DrawDataRenderer::ForgetRenderer() {
    formerFontTexture_ = fontTexture_.get();
    fontTexture_.reset();
    target_ = nullptr;
    targetIdentity_ = 0;
}

const DrawTexture* DrawDataRenderer::FontTexture(DrawTarget& target, ImFontAtlas& fonts) {
    // The address alone is not enough, since a new target can be created where a destroyed one
    // was; the identity tells them apart.
    if (target_ != &target || targetIdentity_ != target.Identity()) {
        ForgetRenderer();
        target_ = &target;
        targetIdentity_ = target.Identity();
    }
    if (fontTexture_) {
        return fontTexture_.get();
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
    fontTexture_ = target.MakeTexture(PixelView{pixels, width, height, width * 4, PixelFormat::Rgba32},
                                      TextureSampling::Linear);
    fonts.SetTexID(static_cast<ImTextureID>(fontTexture_.get()));
    return fontTexture_.get();
}

void DrawDataRenderer::Draw(DrawTarget& target, ImFontAtlas& fonts, const ImDrawData& drawData) {
    const DrawTexture* fontTexture = FontTexture(target, fonts);
    // Without a texture nothing is drawn, and the next Draw tries to make it again. Leaving here
    // is before any clip change, so there is nothing to restore.
    if (!fontTexture || drawData.CmdListsCount == 0) {
        return;
    }
    const std::optional<PixelRect> previousClip = target.Clip();
    const ImVec2 origin = drawData.DisplayPos;
    const ImVec2 scale = drawData.FramebufferScale;
    for (int listIndex = 0; listIndex < drawData.CmdListsCount; ++listIndex) {
        const ImDrawList& list = *drawData.CmdLists[listIndex];
        vertices_.clear();
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            vertices_.push_back(ToDrawVertex(vertex, origin, scale));
        }
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback) {
                // The only callback ImGui itself defines asks for the render state to be reset;
                // ours has none to reset.
                if (command.UserCallback != ImDrawCallback_ResetRenderState) {
                    command.UserCallback(&list, &command);
                }
                continue;
            }
            // ClipRect holds two corners, while the values passed to SetClip are a corner and a
            // size. With origin 0 and scale 1.5, (10, 20, 110, 70) becomes the corners (15, 30)
            // and (165, 105), passed as 15, 30, 150, 75.
            const float left = (command.ClipRect.x - origin.x) * scale.x;
            const float top = (command.ClipRect.y - origin.y) * scale.y;
            const float right = (command.ClipRect.z - origin.x) * scale.x;
            const float bottom = (command.ClipRect.w - origin.y) * scale.y;
            if (right <= left || bottom <= top) {
                continue;
            }
            target.SetClip(PixelRect{static_cast<int>(left), static_cast<int>(top),
                                     static_cast<int>(std::ceil(right - left)),
                                     static_cast<int>(std::ceil(bottom - top))});
            const auto* texture = static_cast<const DrawTexture*>(command.GetTexID());
            if (!texture || texture == formerFontTexture_) {
                texture = fontTexture;
            }
            indices_.clear();
            const ImDrawIdx* first = list.IdxBuffer.Data + command.IdxOffset;
            for (unsigned int i = 0; i < command.ElemCount; ++i) {
                indices_.push_back(static_cast<int>(first[i]));
            }
            // The indices count from the command's vertex offset, so the span starts there: with
            // an offset of 60000, index 5 means vertex 60005 of the list.
            target.DrawGeometry(texture, std::span(vertices_).subspan(command.VtxOffset), indices_);
        }
    }
    target.SetClip(previousClip);
}

}  // namespace engine

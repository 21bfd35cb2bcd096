#include "platform/debugui/DrawDataRenderer.h"

#include "platform/base/Log.h"

#include <imgui.h>

#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// ImGui packs colours as R, G, B, A bytes in memory, the layout of SDL_Color.
static_assert(sizeof(ImU32) == sizeof(SDL_Color));
static_assert(sizeof(ImDrawIdx) == 2 || sizeof(ImDrawIdx) == 4);

class ClipRestore {
public:
    explicit ClipRestore(SDL_Renderer& renderer)
        : renderer_(renderer), wasClipping_(SDL_RenderIsClipEnabled(&renderer)) {
        SDL_RenderGetClipRect(&renderer, &previous_);
    }
    ~ClipRestore() { SDL_RenderSetClipRect(&renderer_, wasClipping_ ? &previous_ : nullptr); }
    ClipRestore(const ClipRestore&) = delete;
    ClipRestore& operator=(const ClipRestore&) = delete;

private:
    SDL_Renderer& renderer_;
    SDL_bool wasClipping_;
    SDL_Rect previous_{};
};

}  // namespace

void DrawDataRenderer::ForgetRenderer() {
    formerFontTexture_ = fontTexture_;
    fontTexture_ = nullptr;
    renderer_ = nullptr;
}

SDL_Texture* DrawDataRenderer::FontTexture(SDL_Renderer& renderer, ImFontAtlas& fonts) {
    if (renderer_ != &renderer) {
        ForgetRenderer();
        renderer_ = &renderer;
    }
    if (fontTexture_) {
        return fontTexture_;
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
    fontTexture_ =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!fontTexture_) {
        Log::Errorf("[DebugSurface] can't make the font texture: {}", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(fontTexture_, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);
    fonts.SetTexID(static_cast<ImTextureID>(fontTexture_));
    return fontTexture_;
}

void DrawDataRenderer::Draw(SDL_Renderer& renderer, ImFontAtlas& fonts, const ImDrawData& drawData) {
    SDL_Texture* fontTexture = FontTexture(renderer, fonts);
    if (!fontTexture || drawData.CmdListsCount == 0) {
        return;
    }
    ClipRestore restore(renderer);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    const ImVec2 origin = drawData.DisplayPos;
    const ImVec2 scale = drawData.FramebufferScale;
    for (int listIndex = 0; listIndex < drawData.CmdListsCount; ++listIndex) {
        const ImDrawList& list = *drawData.CmdLists[listIndex];
        const ImDrawVert* vertices = list.VtxBuffer.Data;
        const ImDrawIdx* indices = list.IdxBuffer.Data;
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback) {
                // The only callback ImGui itself defines asks for the render state to be reset;
                // ours has none to reset.
                if (command.UserCallback != ImDrawCallback_ResetRenderState) {
                    command.UserCallback(&list, &command);
                }
                continue;
            }
            const float left = (command.ClipRect.x - origin.x) * scale.x;
            const float top = (command.ClipRect.y - origin.y) * scale.y;
            const float right = (command.ClipRect.z - origin.x) * scale.x;
            const float bottom = (command.ClipRect.w - origin.y) * scale.y;
            if (right <= left || bottom <= top) {
                continue;
            }
            const SDL_Rect clip{static_cast<int>(left), static_cast<int>(top),
                                static_cast<int>(std::ceil(right - left)),
                                static_cast<int>(std::ceil(bottom - top))};
            SDL_RenderSetClipRect(&renderer, &clip);
            const ImDrawVert* first = vertices + command.VtxOffset;
            auto* texture = static_cast<SDL_Texture*>(command.GetTexID());
            if (!texture || texture == formerFontTexture_) {
                texture = fontTexture;
            }
            const auto* bytes = reinterpret_cast<const std::byte*>(first);
            SDL_RenderGeometryRaw(
                &renderer, texture, reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, pos)),
                sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(bytes + offsetof(ImDrawVert, col)),
                sizeof(ImDrawVert), reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, uv)),
                sizeof(ImDrawVert), list.VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                indices + command.IdxOffset, static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
        }
    }
}

}  // namespace engine

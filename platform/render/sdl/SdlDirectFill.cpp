#include "platform/render/sdl/SdlDrawTarget.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cstdint>

namespace engine {

void SdlDrawTarget::DrawDirectlyInto(SDL_Surface* surface) {
    ClearIfPending();
    surface_ = surface;
}

void SdlDrawTarget::FillOpaque(const SDL_Rect& rect, SDL_Color color, bool wholeTarget) {
    if (FillSurface(rect, color, wholeTarget)) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const int failed = wholeTarget ? SDL_RenderClear(renderer_) : SDL_RenderFillRect(renderer_, &rect);
    if (failed != 0) {
        Log::Errorf("[SdlDrawTarget] filling failed: {}", SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The renderer maps its rectangles onto the surface one to one as long as nothing scales or
// moves them (no viewport, scale or logical size); its clip rectangle is read back from it, as
// code drawing through SDL itself (the debug console) may have set it.
bool SdlDrawTarget::FillSurface(const SDL_Rect& rect, SDL_Color color, bool wholeTarget) {
    if (!surface_ || !surface_->pixels || surface_->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface_)) {
        return false;
    }
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    if (scaleX != 1.0f || scaleY != 1.0f || logicalWidth != 0 || logicalHeight != 0 || viewport.x != 0 ||
        viewport.y != 0 || viewport.w != surface_->w || viewport.h != surface_->h) {
        return false;
    }
    // Queued work would otherwise land over these pixels.
    SDL_RenderFlush(renderer_);
    SDL_Rect area{0, 0, surface_->w, surface_->h};
    if (!wholeTarget) {
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&rect, &area, &shown)) {
            return true;
        }
        area = shown;
        if (SDL_RenderIsClipEnabled(renderer_)) {
            SDL_Rect clip{};
            SDL_RenderGetClipRect(renderer_, &clip);
            if (!SDL_IntersectRect(&area, &clip, &shown)) {
                return true;
            }
            area = shown;
        }
    }
    const std::uint32_t pixel = SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a);
    auto* row = static_cast<std::uint8_t*>(surface_->pixels) +
                static_cast<std::ptrdiff_t>(area.y) * surface_->pitch +
                static_cast<std::ptrdiff_t>(area.x) * 4;
    for (int y = 0; y < area.h; ++y, row += surface_->pitch) {
        std::fill_n(reinterpret_cast<std::uint32_t*>(row), area.w, pixel);
    }
    return true;
}

}  // namespace engine

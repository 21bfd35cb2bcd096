#pragma once

#include "platform/render/DrawTexture.h"
#include "platform/render/RenderStats.h"

#include <SDL.h>

#include <memory>

namespace engine {

// A texture an SdlDrawTarget made. SDL frees a renderer's textures with the renderer, so the
// texture holds a weak reference to its renderer's life and frees itself only while that lasts.
class SdlTexture final : public DrawTexture {
public:
    // `visible`: the rectangle around its texels that are not fully transparent.
    SdlTexture(SDL_Texture* texture, glm::ivec2 size, std::weak_ptr<const void> rendererLife,
               SDL_Rect visible);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    glm::ivec2 Size() const override { return size_; }
    SDL_Texture* Get() const { return texture_; }
    const SDL_Rect& Visible() const { return visible_; }
    // Whether it belongs to the renderer whose life is `rendererLife` (and that renderer lives).
    bool BelongsTo(const std::shared_ptr<const void>& rendererLife) const;

private:
    SDL_Texture* texture_;
    glm::ivec2 size_;
    SDL_Rect visible_;
    std::weak_ptr<const void> rendererLife_;
    TextureTally tally_;
};

}  // namespace engine

/*
 * Ties an SDL texture to its renderer's life through a weak reference that both the destructor and
 * BelongsTo consult.
 */
#include "platform/render/sdl/SdlTexture.h"

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* texture, glm::ivec2 size, std::weak_ptr<const void> rendererLife,
                       SDL_Rect visible)
    : texture_(texture),
      size_(size),
      visible_(visible),
      rendererLife_(std::move(rendererLife)),
      tally_(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4u) {}

SdlTexture::~SdlTexture() {
    if (!rendererLife_.expired()) {
        SDL_DestroyTexture(texture_);
    }
}

bool SdlTexture::BelongsTo(const std::shared_ptr<const void>& rendererLife) const {
    // Neither side ordering before the other means both share one control block. The null check
    // matters because two empty pointers would also match.
    return rendererLife && !rendererLife_.owner_before(rendererLife) &&
           !rendererLife.owner_before(rendererLife_);
}

}  // namespace engine

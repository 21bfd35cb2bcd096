#pragma once

#include "platform/render/DrawTexture.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// A texture a UI cache keeps while it is drawn.
struct KeptTexture {
    std::unique_ptr<DrawTexture> texture;  // may be nothing yet, or let go of
    std::uint64_t lastUsedFrame = 0;
    // A texture was made; one that was let go of is made again as soon as it is drawn, so that
    // what is drawn is the same as if it had been kept.
    bool made = false;
};

inline std::size_t TextureBytes(const KeptTexture& kept) {
    if (!kept.texture) {
        return 0;
    }
    const glm::ivec2 size = kept.texture->Size();
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4u;
}

// Ends frame `frame - 1` of a cache of KeptTexture values: what has not been drawn for
// `keepFrames` frames goes, and of the textures the frame just ended did not draw only the most
// recently drawn `idleBudgetBytes` stay; the others are let go of, their entries kept. A page
// that closes (the splash, a dialog) stops drawing its images all at once, so its textures go at
// once instead of sitting beside the next page's while that one makes its own; a few small ones
// (a button's pressed size) stay for when they come back. `dropped(key, kept)` is told of each
// entry before it or its texture goes.
template <typename Map, typename Dropped>
void DropIdleTextures(Map& entries, std::uint64_t frame, std::uint64_t keepFrames,
                      std::size_t idleBudgetBytes, Dropped&& dropped) {
    std::size_t idleBytes = 0;
    for (auto at = entries.begin(); at != entries.end();) {
        const KeptTexture& kept = at->second;
        if (frame - kept.lastUsedFrame > keepFrames) {
            dropped(at->first, kept);
            at = entries.erase(at);
            continue;
        }
        if (kept.lastUsedFrame + 1 < frame) {
            idleBytes += TextureBytes(kept);
        }
        ++at;
    }
    while (idleBytes > idleBudgetBytes) {
        auto oldest = entries.end();
        for (auto at = entries.begin(); at != entries.end(); ++at) {
            const KeptTexture& kept = at->second;
            if (!kept.texture || kept.lastUsedFrame + 1 >= frame) {
                continue;
            }
            // The longest unused first, and of those last drawn together the largest.
            if (oldest == entries.end() || kept.lastUsedFrame < oldest->second.lastUsedFrame ||
                (kept.lastUsedFrame == oldest->second.lastUsedFrame &&
                 TextureBytes(kept) > TextureBytes(oldest->second))) {
                oldest = at;
            }
        }
        if (oldest == entries.end()) {
            return;
        }
        idleBytes -= TextureBytes(oldest->second);
        dropped(oldest->first, oldest->second);
        oldest->second.texture.reset();
    }
}

}  // namespace engine

/*
 * Turns text requests into textures and keeps each one for as long as it is drawn. Get looks the
 * request up by size, wrap width, horizontal side and text, and on a miss has Render lay out, draw
 * and upload it. Each hit stamps the entry with the current frame, which EndFrame compares with
 * its counter to drop idle entries.
 */
#include "platform/ui/TextTextureCache.h"

#include "platform/render/DrawTarget.h"

namespace engine {

TextTextureCache::TextTextureCache(DrawTarget& target, FontSet& fonts) : target_(target), fonts_(fonts) {}

TextBlock TextTextureCache::LayOut(const TextRequest& request) {
    const int size = request.pixelSize;
    return LayOutText(request.text, static_cast<float>(request.wrapWidth), fonts_.LineHeight(size),
                      [&](std::string_view run) { return fonts_.MeasureWidth(run, size); });
}

// The pointer stays good while its entry does, since map nodes do not move; EndFrame or Abandon
// can end it.
const TextTexture* TextTextureCache::Get(const TextRequest& request) {
    if (request.text.empty()) {
        return nullptr;
    }
    const KeyView view{request.pixelSize, request.wrapWidth, HorizontalSide(request.alignment), request.text};
    auto found = entries_.find(view);
    if (found == entries_.end()) {
        TextTexture rendered = Render(request);
        // A failed render is not stored, so the next Get tries again.
        if (!rendered.texture) {
            return nullptr;
        }
        found = entries_
                    .emplace(Key{view.pixelSize, view.wrapWidth, view.side, std::string(request.text)},
                             std::move(rendered))
                    .first;
    }
    found->second.lastUsedFrame = frame_;
    return &found->second;
}

void TextTextureCache::EndFrame() {
    ++frame_;
    // Last used in frame 10, an entry survives at 190 and goes at 191.
    std::erase_if(entries_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsedFrame > kKeepFrames; });
}

void TextTextureCache::Abandon() {
    entries_.clear();
}

TextTexture TextTextureCache::Render(const TextRequest& request) {
    const std::optional<PixelImage> pixels =
        fonts_.DrawBlock(LayOut(request), request.alignment, request.pixelSize);
    if (!pixels) {
        return {};
    }
    TextTexture made;
    // Drawn at its own size, so the nearest pixel is the right one.
    made.texture = target_.MakeTexture(pixels->View(), TextureSampling::Nearest);
    if (!made.texture) {
        return {};
    }
    made.size = glm::vec2(static_cast<float>(pixels->width), static_cast<float>(pixels->height));
    ++renderedCount_;
    return made;
}

}  // namespace engine

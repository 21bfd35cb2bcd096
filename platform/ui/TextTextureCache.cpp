#include "platform/ui/TextTextureCache.h"

#include "platform/base/Log.h"

#include <cmath>

namespace engine {

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextBlock TextTextureCache::LayOut(const TextRequest& request) {
    const int size = request.pixelSize;
    return LayOutText(request.text, static_cast<float>(request.wrapWidth), fonts_.LineHeight(size),
                      [&](std::string_view run) { return fonts_.MeasureWidth(run, size); });
}

const TextTexture* TextTextureCache::Get(const TextRequest& request) {
    if (request.text.empty()) {
        return nullptr;
    }
    const KeyView view{request.pixelSize, request.wrapWidth, HorizontalSide(request.alignment), request.text};
    auto found = entries_.find(view);
    if (found == entries_.end()) {
        TextTexture rendered = Render(request);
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
    std::erase_if(entries_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsedFrame > kKeepFrames; });
}

void TextTextureCache::Abandon() {
    for (auto& [key, entry] : entries_) {
        (void)entry.texture.release();
    }
    entries_.clear();
}

TextTexture TextTextureCache::Render(const TextRequest& request) {
    TTF_Font* font = fonts_.AtSize(request.pixelSize);
    if (!font) {
        return {};
    }
    const TextBlock block = LayOut(request);
    const int width = static_cast<int>(std::ceil(block.Width()));
    const int lineStep = static_cast<int>(block.lineHeight);
    const int lastLine = std::max(lineStep, TTF_FontHeight(font));
    const int height = lineStep * (static_cast<int>(block.lines.size()) - 1) + lastLine;
    if (width <= 0 || height <= 0) {
        return {};
    }
    SurfaceHandle canvas{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!canvas) {
        return {};
    }
    // Transparent white underneath: blending white glyph edges onto it keeps them white, only
    // their alpha fades, which is what colour modulation expects.
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        if (block.lines[i].empty()) {
            continue;
        }
        SurfaceHandle line{TTF_RenderUTF8_Blended(font, block.lines[i].c_str(), white)};
        if (!line) {
            continue;
        }
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{static_cast<int>(std::lround(
                        LineOffsetInBlock(request.alignment, block.Width(), block.lineWidths[i]))),
                    lineStep * static_cast<int>(i), line->w, line->h};
        SDL_BlitSurface(line.get(), nullptr, canvas.get(), &at);
    }
    TextTexture made;
    made.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
    if (!made.texture) {
        Log::Errorf("[TextTextureCache] can't make a texture: {}", SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    made.size = glm::vec2(static_cast<float>(width), static_cast<float>(height));
    ++renderedCount_;
    return made;
}

}  // namespace engine

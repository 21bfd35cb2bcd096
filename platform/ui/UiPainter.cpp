#include "platform/ui/UiPainter.h"

#include "platform/base/Log.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {

UiRenderResources::UiRenderResources() = default;

UiRenderResources::~UiRenderResources() {
    Abandon();
}

void UiRenderResources::Bind(SDL_Renderer& renderer) {
    if (renderer_ == &renderer) {
        return;
    }
    Abandon();
    renderer_ = &renderer;
    texts_ = std::make_unique<TextTextureCache>(&renderer, FontSet::Game());
}

void UiRenderResources::Abandon() {
    spriteTextures_.clear();
    if (texts_) {
        texts_->Abandon();
        texts_.reset();
    }
    renderer_ = nullptr;
}

SDL_Texture* UiRenderResources::SpriteTexture(const SpriteImage& image) {
    if (!renderer_) {
        return nullptr;
    }
    if (auto found = spriteTextures_.find(image.Identity()); found != spriteTextures_.end()) {
        return found->second;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, image.Surface());
    if (!texture) {
        Log::Errorf("[UiPainter] can't make a texture of '{}': {}", image.Name(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    spriteTextures_.emplace(image.Identity(), texture);
    return texture;
}

void UiRenderResources::EndFrame() {
    if (texts_) {
        texts_->EndFrame();
    }
}

UiPainter::UiPainter(SDL_Renderer& renderer, UiRenderResources& resources, UiDrawBuffers& buffers)
    : renderer_(renderer), resources_(resources), buffers_(buffers) {
    resources_.Bind(renderer);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

UiPainter::~UiPainter() {
    SetClip(std::nullopt);
}

void UiPainter::SetClip(const std::optional<UiRect>& clip) {
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(&renderer_, nullptr);
        return;
    }
    const SDL_Rect pixels{
        static_cast<int>(std::floor(clip->min.x)), static_cast<int>(std::floor(clip->min.y)),
        static_cast<int>(std::ceil(clip->size.x)), static_cast<int>(std::ceil(clip->size.y))};
    SDL_RenderSetClipRect(&renderer_, &pixels);
}

void UiPainter::DrawQuads(SDL_Texture* texture, glm::vec2 textureSize, std::span<const SpriteQuad> quads,
                          Color color) {
    if (quads.empty() || color.a <= 0.0f) {
        return;
    }
    const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::vector<SDL_Vertex>& vertices = buffers_.vertices;
    std::vector<int>& indices = buffers_.indices;
    vertices.clear();
    indices.clear();
    const glm::vec2 toUv = texture ? 1.0f / glm::max(textureSize, glm::vec2(1.0f)) : glm::vec2(0.0f);
    for (const SpriteQuad& quad : quads) {
        const int first = static_cast<int>(vertices.size());
        const glm::vec2 t0 = quad.target.min;
        const glm::vec2 t1 = quad.target.Max();
        const glm::vec2 u0 = quad.source.min * toUv;
        const glm::vec2 u1 = quad.source.Max() * toUv;
        vertices.push_back(SDL_Vertex{{t0.x, t0.y}, tint, {u0.x, u0.y}});
        vertices.push_back(SDL_Vertex{{t1.x, t0.y}, tint, {u1.x, u0.y}});
        vertices.push_back(SDL_Vertex{{t1.x, t1.y}, tint, {u1.x, u1.y}});
        vertices.push_back(SDL_Vertex{{t0.x, t1.y}, tint, {u0.x, u1.y}});
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + corner);
        }
    }
    if (SDL_RenderGeometry(&renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
        Log::Errorf("[UiPainter] drawing failed: {}", SDL_GetError());
    }
}

void UiPainter::FillRect(const UiRect& rect, Color color) {
    const SpriteQuad quad{UiRect{}, rect};
    DrawQuads(nullptr, glm::vec2(1.0f), std::span<const SpriteQuad>(&quad, 1), color);
}

}  // namespace engine

#include "platform/ui/UiPainter.h"

#include "platform/base/Log.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {
namespace {

// SDL's software renderer pays a fixed cost for every row it fills that a row copy does not: a
// one-colour piece narrower than this (the side of a panel's frame) is copied from a stretched
// copy instead, wider ones are filled.
constexpr int kNarrowestFill = 256;

SDL_Color ToBytes(Color color) {
    return SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// A texel tinted the way the renderer tints a textured triangle.
SDL_Color Modulate(SDL_Color texel, SDL_Color tint) {
    auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); };
    return SDL_Color{times(texel.r, tint.r), times(texel.g, tint.g), times(texel.b, tint.b),
                     times(texel.a, tint.a)};
}

std::optional<PixelRect> WholePixels(const UiRect& rect) {
    const glm::vec2 max = rect.Max();
    if (rect.min != glm::floor(rect.min) || max != glm::floor(max)) {
        return std::nullopt;
    }
    const glm::ivec2 min(rect.min);
    return PixelRect{min.x, min.y, static_cast<int>(max.x) - min.x, static_cast<int>(max.y) - min.y};
}

// SDL's software renderer turns an upright quad drawn as two triangles into a rectangle of whole
// pixels by truncating its corner and its size each on their own, which leaves a row or column
// uncovered between two pieces of a sliced image that meet at a fraction of a pixel. On it, every
// quad is moved to whole pixels first, so that neighbours meet and copies, fills and triangles
// cover the same pixels.
SpriteQuad OnWholePixels(const SpriteQuad& quad) {
    return SpriteQuad{quad.source, quad.target.SnappedToPixels()};
}

SDL_Rect ToSdl(const UiRect& wholePixels) {
    return SDL_Rect{static_cast<int>(wholePixels.min.x), static_cast<int>(wholePixels.min.y),
                    static_cast<int>(wholePixels.size.x), static_cast<int>(wholePixels.size.y)};
}

}  // namespace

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
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    texts_ = std::make_unique<TextTextureCache>(&renderer, FontSet::Game());
    pieces_ = std::make_unique<SpritePieces>(&renderer);
}

void UiRenderResources::Abandon() {
    spriteTextures_.clear();
    if (texts_) {
        texts_->Abandon();
        texts_.reset();
    }
    if (pieces_) {
        pieces_->Abandon();
        pieces_.reset();
    }
    renderer_ = nullptr;
    software_ = false;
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
    if (pieces_) {
        pieces_->EndFrame();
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
    const SDL_Color tint = ToBytes(color);
    if (!resources_.Software() || !texture) {
        DrawTriangles(texture, textureSize, quads, tint);
        return;
    }
    // What is shown pixel for pixel (a text block at its own size) is copied.
    for (const SpriteQuad& given : quads) {
        const SpriteQuad quad = OnWholePixels(given);
        const std::optional<PixelRect> source = WholePixels(quad.source);
        const std::optional<PixelRect> shown = WholePixels(quad.target);
        if (source && shown && source->w == shown->w && source->h == shown->h) {
            FlushTriangles(texture, textureSize, tint);
            const SDL_Rect from = source->ToSdl();
            Copy(texture, &from, shown->ToSdl(), tint, false);
        } else {
            buffers_.triangleQuads.push_back(quad);
        }
    }
    FlushTriangles(texture, textureSize, tint);
}

void UiPainter::DrawSpriteQuads(const SpriteImage& image, SDL_Texture* texture,
                                std::span<const SpriteQuad> quads, Color color) {
    const glm::vec2 textureSize(image.Size());
    if (quads.empty() || color.a <= 0.0f || !texture) {
        return;
    }
    const SDL_Color tint = ToBytes(color);
    if (!resources_.Software()) {
        DrawTriangles(texture, textureSize, quads, tint);
        return;
    }
    SpritePieces& pieces = resources_.Pieces();
    for (const SpriteQuad& given : quads) {
        const SpriteQuad quad = OnWholePixels(given);
        const std::optional<PixelRect> source = WholePixels(quad.source);
        if (!source || source->x < 0 || source->y < 0 || source->x + source->w > image.Size().x ||
            source->y + source->h > image.Size().y) {
            buffers_.triangleQuads.push_back(quad);
            continue;
        }
        const SDL_Rect shown = ToSdl(quad.target);
        if (shown.w <= 0 || shown.h <= 0) {
            continue;
        }
        const PieceLook& look = pieces.Look(image, *source);
        if (look.transparent) {
            continue;
        }
        if (look.flat && shown.w >= kNarrowestFill) {
            FlushTriangles(texture, textureSize, tint);
            Fill(shown, Modulate(*look.flat, tint));
            continue;
        }
        const bool sameSize = shown.w == source->w && shown.h == source->h;
        SDL_Texture* from = sameSize ? texture : pieces.Stretched(image, *source, shown.w, shown.h);
        if (!from && look.flat) {
            FlushTriangles(texture, textureSize, tint);
            Fill(shown, Modulate(*look.flat, tint));
            continue;
        }
        if (!from) {
            buffers_.triangleQuads.push_back(quad);
            continue;
        }
        FlushTriangles(texture, textureSize, tint);
        const SDL_Rect piece = source->ToSdl();
        Copy(from, sameSize ? &piece : nullptr, shown, tint, look.opaque && tint.a == 255);
    }
    FlushTriangles(texture, textureSize, tint);
}

void UiPainter::FillRect(const UiRect& rect, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    if (resources_.Software()) {
        const SDL_Rect shown = ToSdl(rect.SnappedToPixels());
        if (shown.w > 0 && shown.h > 0) {
            Fill(shown, ToBytes(color));
        }
        return;
    }
    const SpriteQuad quad{UiRect{}, rect};
    DrawTriangles(nullptr, glm::vec2(1.0f), std::span<const SpriteQuad>(&quad, 1), ToBytes(color));
}

void UiPainter::FlushTriangles(SDL_Texture* texture, glm::vec2 textureSize, SDL_Color tint) {
    if (!buffers_.triangleQuads.empty()) {
        DrawTriangles(texture, textureSize, buffers_.triangleQuads, tint);
        buffers_.triangleQuads.clear();
    }
}

void UiPainter::DrawTriangles(SDL_Texture* texture, glm::vec2 textureSize, std::span<const SpriteQuad> quads,
                              SDL_Color tint) {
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

void UiPainter::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& shown, SDL_Color tint,
                     bool opaque) {
    // The renderer takes the texture's modes as the copy is queued, so they are put back at once
    // for the triangles and copies that use the same texture later.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    if (SDL_RenderCopy(&renderer_, texture, source, &shown) != 0) {
        Log::Errorf("[UiPainter] copying failed: {}", SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void UiPainter::Fill(const SDL_Rect& shown, SDL_Color color) {
    if (color.a == 0) {
        return;
    }
    // An opaque colour replaces what is there: the software renderer then just writes pixels.
    SDL_SetRenderDrawBlendMode(&renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
    if (SDL_RenderFillRect(&renderer_, &shown) != 0) {
        Log::Errorf("[UiPainter] filling failed: {}", SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine

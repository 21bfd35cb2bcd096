#include "platform/ui/UiPainter.h"

#include "platform/render/DrawTarget.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {
namespace {

// SDL's software renderer pays a fixed cost for every row it fills that a row copy does not: a
// one-colour piece narrower than this (the side of a panel's frame) is copied from a stretched
// copy instead, wider ones are filled.
constexpr int kNarrowestFill = 256;

// A texel tinted the way the renderer tints a textured triangle.
Rgba8 Modulate(Rgba8 texel, Rgba8 tint) {
    auto times = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a * b + 127) / 255);
    };
    return Rgba8{times(texel.r, tint.r), times(texel.g, tint.g), times(texel.b, tint.b),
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

PixelRect ToPixels(const UiRect& wholePixels) {
    return PixelRect{static_cast<int>(wholePixels.min.x), static_cast<int>(wholePixels.min.y),
                     static_cast<int>(wholePixels.size.x), static_cast<int>(wholePixels.size.y)};
}

}  // namespace

UiRenderResources::UiRenderResources() = default;

UiRenderResources::~UiRenderResources() {
    Abandon();
}

void UiRenderResources::Bind(DrawTarget& target) {
    if (target_ == &target && targetIdentity_ == target.Identity()) {
        return;
    }
    Abandon();
    target_ = &target;
    targetIdentity_ = target.Identity();
    software_ = target.PrefersCopies();
    texts_ = std::make_unique<TextTextureCache>(target, FontSet::Game());
    pieces_ = std::make_unique<SpritePieces>(target);
}

void UiRenderResources::Abandon() {
    spriteTextures_.clear();
    texts_.reset();
    pieces_.reset();
    target_ = nullptr;
    targetIdentity_ = 0;
    software_ = false;
}

const DrawTexture* UiRenderResources::SpriteTexture(const SpriteImage& image) {
    if (!target_) {
        return nullptr;
    }
    // A texture let go of while the image was not drawn is made again.
    KeptTexture& kept = spriteTextures_[image.Identity()];
    kept.lastUsedFrame = frame_;
    if (!kept.texture) {
        kept.texture = target_->MakeTexture(image.Pixels()->View(), TextureSampling::Linear);
        kept.made = kept.made || kept.texture != nullptr;
    }
    return kept.texture.get();
}

void UiRenderResources::EndFrame() {
    ++frame_;
    DropIdleTextures(spriteTextures_, frame_, SpritePieces::kKeepFrames, SpritePieces::kIdleCopiesBudgetBytes,
                     [](std::uint64_t, const KeptTexture&) {});
    if (texts_) {
        texts_->EndFrame();
    }
    if (pieces_) {
        pieces_->EndFrame();
    }
}

UiPainter::UiPainter(DrawTarget& target, UiRenderResources& resources, UiDrawBuffers& buffers)
    : target_(target), resources_(resources), buffers_(buffers) {
    resources_.Bind(target);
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
        target_.SetClip(std::nullopt);
        return;
    }
    target_.SetClip(
        PixelRect{static_cast<int>(std::floor(clip->min.x)), static_cast<int>(std::floor(clip->min.y)),
                  static_cast<int>(std::ceil(clip->size.x)), static_cast<int>(std::ceil(clip->size.y))});
}

void UiPainter::DrawQuads(const DrawTexture* texture, std::span<const SpriteQuad> quads, Color color) {
    if (quads.empty() || color.a <= 0.0f) {
        return;
    }
    const Rgba8 tint = ToRgba8(color);
    const glm::vec2 textureSize = texture ? glm::vec2(texture->Size()) : glm::vec2(1.0f);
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
            target_.Copy(*texture, &*source, *shown, tint, false);
        } else {
            buffers_.triangleQuads.push_back(quad);
        }
    }
    FlushTriangles(texture, textureSize, tint);
}

void UiPainter::DrawSpriteQuads(const SpriteImage& image, std::span<const SpriteQuad> quads, Color color) {
    const glm::vec2 textureSize(image.Size());
    if (quads.empty() || color.a <= 0.0f) {
        return;
    }
    const Rgba8 tint = ToRgba8(color);
    if (!resources_.Software()) {
        if (const DrawTexture* texture = resources_.SpriteTexture(image)) {
            DrawTriangles(texture, textureSize, quads, tint);
        }
        return;
    }
    // The image's own texture is made only once something is drawn from it: an image shown only
    // at other sizes (a background stretched to the screen) is copied from its stretched copies.
    const auto flush = [&] {
        if (buffers_.triangleQuads.empty()) {
            return;
        }
        if (const DrawTexture* texture = resources_.SpriteTexture(image)) {
            DrawTriangles(texture, textureSize, buffers_.triangleQuads, tint);
        }
        buffers_.triangleQuads.clear();
    };
    SpritePieces& pieces = resources_.Pieces();
    for (const SpriteQuad& given : quads) {
        const SpriteQuad quad = OnWholePixels(given);
        const std::optional<PixelRect> source = WholePixels(quad.source);
        if (!source || source->x < 0 || source->y < 0 || source->x + source->w > image.Size().x ||
            source->y + source->h > image.Size().y) {
            buffers_.triangleQuads.push_back(quad);
            continue;
        }
        const PixelRect shown = ToPixels(quad.target);
        if (shown.w <= 0 || shown.h <= 0) {
            continue;
        }
        const PieceLook& look = pieces.Look(image, *source);
        if (look.transparent) {
            continue;
        }
        if (look.flat && shown.w >= kNarrowestFill) {
            flush();
            target_.Fill(shown, Modulate(*look.flat, tint));
            continue;
        }
        const bool sameSize = shown.w == source->w && shown.h == source->h;
        const SpritePieces::Wait wait =
            look.opaque ? SpritePieces::Wait::No : SpritePieces::Wait::ForASecondFrame;
        const DrawTexture* from = sameSize ? resources_.SpriteTexture(image)
                                           : pieces.Stretched(image, *source, shown.w, shown.h, wait);
        if (!from && look.flat) {
            flush();
            target_.Fill(shown, Modulate(*look.flat, tint));
            continue;
        }
        if (!from) {
            buffers_.triangleQuads.push_back(quad);
            continue;
        }
        flush();
        target_.Copy(*from, sameSize ? &*source : nullptr, shown, tint, look.opaque && tint.a == 255);
    }
    flush();
}

void UiPainter::FillRect(const UiRect& rect, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    if (resources_.Software()) {
        const PixelRect shown = ToPixels(rect.SnappedToPixels());
        if (shown.w > 0 && shown.h > 0) {
            target_.Fill(shown, ToRgba8(color));
        }
        return;
    }
    const SpriteQuad quad{UiRect{}, rect};
    DrawTriangles(nullptr, glm::vec2(1.0f), std::span<const SpriteQuad>(&quad, 1), ToRgba8(color));
}

void UiPainter::FlushTriangles(const DrawTexture* texture, glm::vec2 textureSize, Rgba8 tint) {
    if (!buffers_.triangleQuads.empty()) {
        DrawTriangles(texture, textureSize, buffers_.triangleQuads, tint);
        buffers_.triangleQuads.clear();
    }
}

void UiPainter::DrawTriangles(const DrawTexture* texture, glm::vec2 textureSize,
                              std::span<const SpriteQuad> quads, Rgba8 tint) {
    std::vector<DrawVertex>& vertices = buffers_.vertices;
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
        vertices.push_back(DrawVertex{{t0.x, t0.y}, tint, {u0.x, u0.y}});
        vertices.push_back(DrawVertex{{t1.x, t0.y}, tint, {u1.x, u0.y}});
        vertices.push_back(DrawVertex{{t1.x, t1.y}, tint, {u1.x, u1.y}});
        vertices.push_back(DrawVertex{{t0.x, t1.y}, tint, {u0.x, u1.y}});
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + corner);
        }
    }
    target_.DrawGeometry(texture, vertices, indices);
}

}  // namespace engine

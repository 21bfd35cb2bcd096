#include "platform/render/sdl/SdlDrawTarget.h"

#include "platform/base/Log.h"
#include "platform/render/ImageStretch.h"
#include "platform/render/PixelLook.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/SpriteImage.h"
#include "platform/render/sdl/SdlSurfaces.h"
#include "platform/render/sdl/VisibleBounds.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// Sizes a sprite is stretched to change while it is scaled by a tween or an effect grows: a copy
// drawn in one frame only is dropped once that frame has passed (a tween never comes back to the
// same size), and the copies that stay, the sizes things stand at, are kept within a memory
// budget, dropping the ones unused for longest. Copies the current frame draws are never dropped,
// so a frame that needs more than the budget still draws without stretching the same image twice.
constexpr std::size_t kStretchedCopiesBudgetBytes = 16u << 20;

SDL_Color ToSdl(Rgba8 color) {
    return SDL_Color{color.r, color.g, color.b, color.a};
}

// The edges of the upright rectangle that triangles (a, b, c) and (a, c, d), as the frame's fans
// make a quad, cover in one colour; with `wholeImage` its texture must also show the whole image
// the right way up.
struct UprightEdges {
    float left, top, right, bottom;
};

std::optional<UprightEdges> UprightQuad(std::span<const DrawVertex> vertices, std::span<const int> six,
                                        bool wholeImage) {
    if (six[3] != six[0] || six[4] != six[2]) {
        return std::nullopt;
    }
    const DrawVertex* corners[4] = {
        &vertices[static_cast<std::size_t>(six[0])], &vertices[static_cast<std::size_t>(six[1])],
        &vertices[static_cast<std::size_t>(six[2])], &vertices[static_cast<std::size_t>(six[5])]};
    float left = corners[0]->position.x, right = left, top = corners[0]->position.y, bottom = top;
    for (const DrawVertex* corner : corners) {
        left = std::min(left, corner->position.x);
        right = std::max(right, corner->position.x);
        top = std::min(top, corner->position.y);
        bottom = std::max(bottom, corner->position.y);
        if (corner->color != corners[0]->color) {
            return std::nullopt;
        }
    }
    int seen = 0;
    for (const DrawVertex* corner : corners) {
        bool atLeft = corner->position.x == left;
        bool atTop = corner->position.y == top;
        if ((!atLeft && corner->position.x != right) || (!atTop && corner->position.y != bottom)) {
            return std::nullopt;
        }
        if (wholeImage && (corner->uv.x != (atLeft ? 0.0f : 1.0f) || corner->uv.y != (atTop ? 0.0f : 1.0f))) {
            return std::nullopt;
        }
        seen |= 1 << ((atLeft ? 0 : 1) + (atTop ? 0 : 2));
    }
    if (seen != 0xF) {
        return std::nullopt;
    }
    return UprightEdges{left, top, right, bottom};
}

// A quad showing a whole image upright, rounded to the pixels it lands on.
std::optional<SDL_Rect> UprightRectangle(std::span<const DrawVertex> vertices, std::span<const int> six) {
    auto edges = UprightQuad(vertices, six, true);
    if (!edges) {
        return std::nullopt;
    }
    int x0 = static_cast<int>(std::lround(edges->left));
    int y0 = static_cast<int>(std::lround(edges->top));
    return SDL_Rect{x0, y0, static_cast<int>(std::lround(edges->right)) - x0,
                    static_cast<int>(std::lround(edges->bottom)) - y0};
}

// Any upright quad in one colour, whatever part of its texture it shows.
bool IsUprightQuad(std::span<const DrawVertex> vertices, std::span<const int> six) {
    return UprightQuad(vertices, six, false).has_value();
}

// A flat quad in whole pixels, as the software renderer turns such a pair into a filled one.
std::optional<SDL_Rect> FlatRectangle(std::span<const DrawVertex> vertices, std::span<const int> six) {
    auto edges = UprightQuad(vertices, six, false);
    if (!edges) {
        return std::nullopt;
    }
    return SDL_Rect{static_cast<int>(edges->left), static_cast<int>(edges->top),
                    static_cast<int>(edges->right - edges->left),
                    static_cast<int>(edges->bottom - edges->top)};
}

Uint8 Times(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a * b + 127) / 255);
}

bool AllOpaque(std::span<const DrawVertex> vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const DrawVertex& v) { return v.color.a == 255; });
}

}  // namespace

void SdlDrawTarget::DrawTriangles(const SpriteImage* image, std::span<const DrawVertex> vertices,
                                  std::span<const int> indices) {
    if (!renderer_ || indices.empty()) {
        return;
    }
    ClearIfPending();
    if (!software_) {
        const ImageTexture* made = image ? TextureFor(*image) : nullptr;
        DrawSceneGeometry(made ? made->texture.get() : nullptr, vertices, indices);
        return;
    }
    if (!image) {
        DrawFlat(vertices, indices);
        return;
    }
    // The image's texture is made only once triangles or a copy at its own size sample it: an
    // image drawn only stretched (a background filling the screen) is copied from its stretched
    // copies alone.
    const ImageTexture* made = LookOf(*image);
    // The renderer turns an upright textured quad into a rectangle by truncating its corner and
    // its size each on their own, so quads meeting at a fraction of a pixel (the tiles of a tiled
    // sprite) would leave a row or column between them: such quads go on whole pixels first, as
    // the upright copies do.
    snappedVertices_.assign(vertices.begin(), vertices.end());
    auto drawPending = [&] {
        if (pendingIndices_.empty()) {
            return;
        }
        if (made && made->flat) {
            DrawFlatImage(*made->flat, snappedVertices_, pendingIndices_);
        } else {
            const ImageTexture* textured = made ? TextureFor(*image) : nullptr;
            DrawSceneGeometry(textured ? textured->texture.get() : nullptr, snappedVertices_,
                              pendingIndices_);
        }
        pendingIndices_.clear();
    };
    pendingIndices_.clear();
    for (std::size_t i = 0; i + 3 <= indices.size();) {
        if (i + 6 <= indices.size()) {
            const std::span<const int> six = indices.subspan(i, 6);
            if (auto rectangle = UprightRectangle(vertices, six)) {
                drawPending();
                CopyUpright(*image,
                            {*rectangle, ToSdl(vertices[static_cast<std::size_t>(indices[i])].color)});
                i += 6;
                continue;
            }
            if (IsUprightQuad(vertices, six)) {
                for (int corner : six) {
                    glm::vec2& position = snappedVertices_[static_cast<std::size_t>(corner)].position;
                    position = glm::vec2(std::round(position.x), std::round(position.y));
                }
            }
        }
        pendingIndices_.insert(pendingIndices_.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                               indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
        i += 3;
    }
    drawPending();
}

void SdlDrawTarget::DrawFlat(std::span<const DrawVertex> vertices, std::span<const int> indices) {
    if (!AllOpaque(vertices)) {
        DrawSceneGeometry(nullptr, vertices, indices);
        return;
    }
    // The renderer would turn an upright rectangle into a fill anyway, but more slowly than a
    // fill asked for directly.
    triangleIndices_.clear();
    for (std::size_t i = 0; i + 3 <= indices.size();) {
        if (i + 6 <= indices.size()) {
            if (auto rectangle = FlatRectangle(vertices, indices.subspan(i, 6))) {
                DrawSceneGeometry(nullptr, vertices, triangleIndices_);
                triangleIndices_.clear();
                const Rgba8 color = vertices[static_cast<std::size_t>(indices[i])].color;
                RenderStats::CountDrawCall();
                FillOpaque(*rectangle, ToSdl(color));
                i += 6;
                continue;
            }
        }
        triangleIndices_.insert(triangleIndices_.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                                indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
        i += 3;
    }
    DrawSceneGeometry(nullptr, vertices, triangleIndices_);
}

void SdlDrawTarget::DrawFlatImage(SDL_Color texel, std::span<const DrawVertex> vertices,
                                  std::span<const int> indices) {
    // Sampling an image of one colour gives that colour everywhere: untextured triangles in the
    // tinted colour draw the same pixels at a fraction of the cost.
    tintedVertices_.assign(vertices.begin(), vertices.end());
    for (DrawVertex& vertex : tintedVertices_) {
        vertex.color = Rgba8{Times(texel.r, vertex.color.r), Times(texel.g, vertex.color.g),
                             Times(texel.b, vertex.color.b), Times(texel.a, vertex.color.a)};
    }
    DrawSceneGeometry(nullptr, tintedVertices_, indices);
}

void SdlDrawTarget::DrawSceneGeometry(SDL_Texture* texture, std::span<const DrawVertex> vertices,
                                      std::span<const int> indices) {
    if (indices.empty()) {
        return;
    }
    // Flat opaque water needs no blending; the software renderer then writes pixels directly.
    ++geometryCalls_;
    bool replace = software_ && !texture && AllOpaque(vertices);
    SDL_SetRenderDrawBlendMode(renderer_, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    RenderGeometry(texture, vertices, indices);
}

void SdlDrawTarget::CopyUpright(const SpriteImage& image, const UprightQuad& quad) {
    if (quad.destination.w <= 0 || quad.destination.h <= 0) {
        return;
    }
    glm::ivec2 size = image.Size();
    const ImageTexture* made = LookOf(image);
    if (!made) {
        return;
    }
    SDL_Texture* texture = nullptr;
    SDL_Rect visible{};
    if (quad.destination.w != size.x || quad.destination.h != size.y) {
        if (const StretchedCopy* stretched =
                StretchedTextureFor(image, quad.destination.w, quad.destination.h,
                                    made->opaque ? TextureOpacity::Opaque : TextureOpacity::SeeThrough)) {
            texture = stretched->texture.get();
            visible = stretched->visible;
        }
    } else if (const ImageTexture* textured = TextureFor(image)) {
        texture = textured->texture.get();
        visible = textured->visible;
    }
    if (!texture) {
        return;
    }
    const bool copy = software_ && made->opaque && quad.color.a == 255;
    // The texture is the destination's size: source and destination are cut alike.
    SDL_Rect source{0, 0, quad.destination.w, quad.destination.h};
    SDL_Rect shown = quad.destination;
    if (!copy && !CropToVisible(visible, source, shown)) {
        RenderStats::CountDrawCall();
        ++uprightCopies_;
        return;
    }
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, quad.color.a);
    RenderStats::CountDrawCall();
    SDL_RenderCopy(renderer_, texture, &source, &shown);
    ++uprightCopies_;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SdlDrawTarget::ImageTexture* SdlDrawTarget::LookOf(const SpriteImage& image) {
    if (auto found = textures_.find(image.Identity()); found != textures_.end()) {
        return &found->second;
    }
    const std::shared_ptr<const PixelImage> pixels = image.Pixels();
    const PixelLook read = ReadPixelLook(pixels->View());
    std::optional<SDL_Color> flat;
    if (read.flat) {
        flat = SDL_Color{read.flat->r, read.flat->g, read.flat->b, read.flat->a};
    }
    ImageTexture look{nullptr, flat, read.opaque, VisibleBounds(pixels->View()), std::nullopt};
    return &textures_.emplace(image.Identity(), std::move(look)).first->second;
}

const SdlDrawTarget::ImageTexture* SdlDrawTarget::TextureFor(const SpriteImage& image) {
    ImageTexture& made = *LookOf(image);
    if (made.texture) {
        return &made;
    }
    const std::shared_ptr<const PixelImage> decoded = image.Pixels();
    SurfaceHandle pixels = SurfaceOver(decoded->View());
    TextureHandle texture(pixels ? SDL_CreateTextureFromSurface(renderer_, pixels.get()) : nullptr);
    if (!texture) {
        Log::Errorf("[SdlDrawTarget] cannot make a texture of '{}': {}", image.Name(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), RenderQuality::Current().spriteSampling == TextureSampling::Linear
                                               ? SDL_ScaleModeLinear
                                               : SDL_ScaleModeNearest);
    const glm::ivec2 size = image.Size();
    made.texture = std::move(texture);
    made.tally.emplace(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4u);
    return &made;
}

const SdlDrawTarget::StretchedCopy* SdlDrawTarget::StretchedTextureFor(const SpriteImage& image, int width,
                                                                       int height, TextureOpacity opacity) {
    StretchKey key{image.Identity(), width, height};
    const std::uint64_t frame = Clock::FrameCount();
    if (frame != sweptFrame_) {
        DropPassingStretchedCopies(frame);
    }
    if (auto found = stretched_.find(key); found != stretched_.end()) {
        found->second.lastUsedFrame = frame;
        return &found->second;
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    MakeRoomForStretchedCopy(bytes);
    const glm::ivec2 size = image.Size();
    const TextureSampling sampling = RenderQuality::Current().spriteSampling;
    FilledTextureResult made = FilledTexture(width, height, opacity, [&](const PixelSpan& into) {
        return StretchPieceInto(image, PixelRect{0, 0, size.x, size.y}, into, sampling);
    });
    if (!made.texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    stretchedBytes_ += bytes;
    return &stretched_
                .emplace(key, StretchedCopy{std::move(made.texture), made.visible, bytes, frame, frame,
                                            TextureTally(bytes)})
                .first->second;
}

void SdlDrawTarget::DropPassingStretchedCopies(std::uint64_t frame) {
    sweptFrame_ = frame;
    // A copy first drawn in the frame just before this one may still be drawn again now.
    std::erase_if(stretched_, [&](const auto& entry) {
        const StretchedCopy& copy = entry.second;
        const bool passing = copy.firstUsedFrame == copy.lastUsedFrame && copy.lastUsedFrame + 1 < frame;
        if (passing) {
            stretchedBytes_ -= copy.bytes;
        }
        return passing;
    });
}

void SdlDrawTarget::MakeRoomForStretchedCopy(std::size_t bytes) {
    const std::uint64_t frame = Clock::FrameCount();
    while (stretchedBytes_ + bytes > kStretchedCopiesBudgetBytes) {
        auto oldest = stretched_.end();
        for (auto at = stretched_.begin(); at != stretched_.end(); ++at) {
            if (at->second.lastUsedFrame < frame &&
                (oldest == stretched_.end() || at->second.lastUsedFrame < oldest->second.lastUsedFrame)) {
                oldest = at;
            }
        }
        if (oldest == stretched_.end()) {
            return;
        }
        stretchedBytes_ -= oldest->second.bytes;
        stretched_.erase(oldest);
    }
}

}  // namespace engine

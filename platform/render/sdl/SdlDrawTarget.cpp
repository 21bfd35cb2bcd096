/*
 * Draws triangles, texture copies and fills through an SDL_Renderer and makes the textures for it.
 * Clear only notes a colour; ClearIfPending carries it out before the next drawing or Finish, so
 * new drawing code has to call it first. A token renewed by SetRenderer ties textures to their
 * renderer, and OwnTexture turns away those of another. With SDL's software renderer there are
 * shortcuts: textures are filled in their own memory, and opaque fills may skip the renderer.
 * Textures rest in blend mode without tint, and Copy puts that back after each use.
 */
#include "platform/render/sdl/SdlDrawTarget.h"

#include "platform/base/Log.h"
#include "platform/render/GraphicsInfo.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/sdl/SdlSurfaces.h"
#include "platform/render/sdl/SdlTexture.h"
#include "platform/render/sdl/VisibleBounds.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// Our vertices go to SDL as they are: positions and texture coordinates as float pairs, colours
// as four bytes, the layout of SDL_Vertex.
static_assert(sizeof(Rgba8) == sizeof(SDL_Color));
// These check sizes only. The order of the colour bytes matters as well, since RenderGeometry
// hands them over as SDL_Color.
static_assert(sizeof(glm::vec2) == 2 * sizeof(float));
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));

SDL_Rect ToSdl(const PixelRect& rect) {
    return SDL_Rect{rect.x, rect.y, rect.w, rect.h};
}

// Names are compared whole, so "opengles2" is not taken for "opengles". For an unknown name the
// api stays empty while the device name still shows it.
std::optional<std::string> ApiOfRenderer(std::string_view name) {
    constexpr std::pair<std::string_view, std::string_view> kApis[] = {
        {"opengl", "OpenGL"},       {"opengles2", "OpenGL ES 2"},  {"opengles", "OpenGL ES"},
        {"direct3d", "Direct3D 9"}, {"direct3d11", "Direct3D 11"}, {"direct3d12", "Direct3D 12"},
        {"metal", "Metal"},         {"software", "Software"},
    };
    for (const auto& [renderer, api] : kApis) {
        if (renderer == name) {
            return std::string(api);
        }
    }
    return std::nullopt;
}

// The function is looked up at run time and works only with a current OpenGL context. A missing
// function or a null answer gives nullopt; otherwise the driver's text is copied.
std::optional<std::string> GlString(unsigned int which) {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(which) : nullptr;
    return text ? std::optional<std::string>(reinterpret_cast<const char*>(text)) : std::nullopt;
}

// The renderer's own name and, for the OpenGL ones (whose context SDL has made current), what
// the driver says of the GPU.
GraphicsInfo DescribeRenderer(const SDL_RendererInfo& info) {
    constexpr unsigned int kGlVendor = 0x1F00;
    constexpr unsigned int kGlRenderer = 0x1F01;
    constexpr unsigned int kGlVersion = 0x1F02;
    GraphicsInfo graphics;
    const std::string name = info.name ? info.name : "";
    graphics.api = ApiOfRenderer(name);
    if (!name.empty()) {
        graphics.deviceName = name;
    }
    // Tests for a prefix, which covers "opengl", "opengles" and "opengles2". The GPU's name then
    // replaces the renderer's name if the driver gives one.
    if (name.rfind("opengl", 0) == 0) {
        if (auto renderer = GlString(kGlRenderer)) {
            graphics.deviceName = renderer;
        }
        graphics.vendor = GlString(kGlVendor);
        graphics.apiVersion = GlString(kGlVersion);
    }
    return graphics;
}

// Each pixel's bytes R, G, B, A rewritten as the word 0xAARRGGBB, whatever the machine's byte order.
// On a little-endian machine that swaps the first and third byte of every word, which the compiler
// turns into vector code.
void RgbaToArgbInPlace(const PixelSpan& pixels) {
    // Copied out: the compiler must otherwise assume each byte written may change them.
    const int width = pixels.width;
    const int height = pixels.height;
    const std::ptrdiff_t pitch = pixels.pitch;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = pixels.data + y * pitch;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = row + x * 4;
            std::uint32_t word = 0;
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(&word, pixel, sizeof word);  // 0xAABBGGRR
                // Green and alpha stay while red and blue change places: bytes 11 22 33 44 load as
                // 0x44332211 and become 0x44112233.
                word = (word & 0xFF00FF00u) | (word & 0x00FF0000u) >> 16 | (word & 0x000000FFu) << 16;
            } else {
                word = std::uint32_t{pixel[3]} << 24 | std::uint32_t{pixel[0]} << 16 |
                       std::uint32_t{pixel[1]} << 8 | std::uint32_t{pixel[2]};
            }
            std::memcpy(pixel, &word, sizeof word);
        }
    }
}

SDL_ScaleMode ScaleModeOf(TextureSampling sampling) {
    return sampling == TextureSampling::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

}  // namespace

SdlDrawTarget::SdlDrawTarget(SDL_Renderer* renderer) {
    SetRenderer(renderer);
}

SdlDrawTarget::~SdlDrawTarget() {
    ForgetTextures();
}

// The former renderer must still exist during this call: its pending clear is carried out and its
// cached textures are dropped before the pointer changes. Passing null detaches the target, and
// passing the same renderer keeps everything.
void SdlDrawTarget::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) {
        return;
    }
    ClearIfPending();
    ForgetTextures();
    renderer_ = renderer;
    // The surface belonged to the former renderer, so DrawDirectlyInto has to be called again
    // after a change.
    surface_ = nullptr;
    // Only the identity of this object counts, not its value. It distinguishes textures of this
    // renderer from those of an earlier one, even if both had the same address.
    rendererLife_ = renderer ? std::make_shared<const int>(0) : nullptr;
    clip_.reset();
    software_ = false;
    // The answer depends on the renderer, so it is worked out again when next needed.
    texturesHoldRgba32_.reset();
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        GraphicsInfo::SetCurrent(DescribeRenderer(info));
    }
}

void SdlDrawTarget::ForgetTextures() {
    // The byte count describes what `stretched_` holds, so the two are reset together.
    textures_.clear();
    stretched_.clear();
    stretchedBytes_ = 0;
}

glm::ivec2 SdlDrawTarget::PixelSize() const {
    int width = 0;
    int height = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
    return {width, height};
}

void SdlDrawTarget::Clear(Color color) {
    if (!renderer_) {
        return;
    }
    // The clear fills the whole target whatever the clip, so an earlier one still pending is
    // covered by this one.
    pendingClear_ = SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // A clear is also the point where a changed quality level is taken up and the counters below
    // start again from zero.
    FollowQualityLevel();
    geometryCalls_ = 0;
    uprightCopies_ = 0;
}

void SdlDrawTarget::ClearIfPending() {
    if (!pendingClear_ || !renderer_) {
        return;
    }
    const SDL_Color color = *pendingClear_;
    // Reset before filling, so that the clear happens once even if the fill fails.
    pendingClear_.reset();
    // The empty rectangle is not read: with the last argument true the whole target is filled,
    // regardless of the clip.
    FillOpaque(SDL_Rect{}, color, true);
}

// The clear goes first, then SDL's queue is flushed, so everything drawn so far is in the target
// on return.
void SdlDrawTarget::Finish() {
    ClearIfPending();
    if (renderer_) {
        SDL_RenderFlush(renderer_);
    }
}

std::unique_ptr<DrawTexture> SdlDrawTarget::MakeTexture(const PixelView& pixels, TextureSampling sampling) {
    if (!renderer_) {
        return nullptr;
    }
    SurfaceHandle surface = SurfaceOver(pixels);
    // SDL copies the pixels into the texture, so the caller's memory is not needed after this
    // call.
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr;
    if (!texture) {
        Log::Errorf("[SdlDrawTarget] cannot make a {}x{} texture: {}", pixels.width, pixels.height,
                    SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (sampling == TextureSampling::Linear) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // The wrapper takes over the texture. The visible bounds are measured now, while the pixels
    // are at hand, and let Copy leave out empty borders later.
    return std::make_unique<SdlTexture>(texture, glm::ivec2(pixels.width, pixels.height), rendererLife_,
                                        VisibleBounds(pixels));
}

bool SdlDrawTarget::TexturesHoldRgba32() {
    // Tried once per renderer with a one-pixel texture. A failed try counts as no, and
    // FilledTexture then takes the way through an image in memory.
    if (!texturesHoldRgba32_) {
        // Written in place only into the format SDL would give a texture made of the same pixels,
        // so that it is blended by the same code and draws the same picture.
        const std::uint8_t pixel[4] = {0, 0, 0, 0};
        SurfaceHandle surface = SurfaceOver(PixelView{pixel, 1, 1, 4, PixelFormat::Rgba32});
        TextureHandle probe(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        texturesHoldRgba32_ = probe &&
                              SDL_QueryTexture(probe.get(), &format, nullptr, nullptr, nullptr) == 0 &&
                              format == SdlPixelFormat(PixelFormat::Rgba32);
    }
    return *texturesHoldRgba32_;
}

// Has `fill` write Rgba32 pixels and makes a texture of them in one of three ways: in the
// surface's ARGB layout for opaque pixels, in an Rgba32 texture's own memory, or through a
// temporary image that SDL converts. The first two need the software renderer. If anything fails,
// the returned texture is empty.
SdlDrawTarget::FilledTextureResult SdlDrawTarget::FilledTexture(int width, int height, TextureOpacity opacity,
                                                                const PixelFill& fill) {
    FilledTextureResult made;
    const auto fillAndMeasure = [&](const PixelSpan& into) {
        // `fill` may refuse by returning false; no texture is made then and nothing is logged
        // here.
        if (!fill(into)) {
            return false;
        }
        made.visible = VisibleBounds(PixelView{into.data, into.width, into.height, into.pitch, into.format});
        return true;
    };
    // Opaque pixels blend and tint to the same values whatever the layout, and a copy in the
    // surface's own layout is drawn as rows of memory.
    const bool inSurfaceLayout = software_ && opacity == TextureOpacity::Opaque && surface_ &&
                                 surface_->format->format == SdlPixelFormat(PixelFormat::Argb8888);
    if (software_ && (inSurfaceLayout || TexturesHoldRgba32())) {
        // The software renderer's streaming texture is a surface whose pixels a lock hands out.
        const PixelFormat layout = inSurfaceLayout ? PixelFormat::Argb8888 : PixelFormat::Rgba32;
        TextureHandle texture(
            SDL_CreateTexture(renderer_, SdlPixelFormat(layout), SDL_TEXTUREACCESS_STREAMING, width, height));
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
            Log::Errorf("[SdlDrawTarget] cannot make a {}x{} texture: {}", width, height, SDL_GetError());
            return made;
        }
        // Labelled Rgba32 even when the texture is ARGB, because `fill` and the measuring both
        // work on that layout. The pitch comes from the lock and may exceed the width times four.
        const PixelSpan into{static_cast<std::uint8_t*>(pixels), width, height, pitch, PixelFormat::Rgba32};
        const bool filled = fillAndMeasure(into);
        // The bytes are reordered only after VisibleBounds has read them as Rgba32; earlier, it
        // would read the wrong byte as alpha.
        if (filled && inSurfaceLayout) {
            RgbaToArgbInPlace(into);
        }
        // Unlocked whether or not the fill worked. An unfilled texture stays in the local handle
        // and is destroyed on return.
        SDL_UnlockTexture(texture.get());
        if (filled) {
            made.texture = std::move(texture);
        }
        return made;
    }
    PixelImage pixels(width, height, PixelFormat::Rgba32);
    if (!fillAndMeasure(PixelSpan{pixels.bytes.data(), width, height, pixels.Pitch(), PixelFormat::Rgba32})) {
        return made;
    }
    SurfaceHandle surface = SurfaceOver(pixels);
    // The temporary image can go once this returns, as SDL has its own copy.
    made.texture.reset(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
    if (!made.texture) {
        Log::Errorf("[SdlDrawTarget] cannot make a {}x{} texture: {}", width, height, SDL_GetError());
    }
    return made;
}

std::unique_ptr<DrawTexture> SdlDrawTarget::MakeFilledTexture(int width, int height, TextureSampling sampling,
                                                              TextureOpacity opacity, const PixelFill& fill) {
    if (!renderer_) {
        return nullptr;
    }
    FilledTextureResult made = FilledTexture(width, height, opacity, fill);
    if (!made.texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    if (sampling == TextureSampling::Linear) {
        SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
    }
    // `release` gives the texture to the wrapper, so that it is freed once.
    return std::make_unique<SdlTexture>(made.texture.release(), glm::ivec2(width, height), rendererLife_,
                                        made.visible);
}

void SdlDrawTarget::FollowQualityLevel() {
    // The revision number makes this cheap when nothing has changed, as it runs on each Clear.
    if (qualityRevision_ == RenderQuality::Revision()) {
        return;
    }
    qualityRevision_ = RenderQuality::Revision();
    const SDL_ScaleMode mode = ScaleModeOf(RenderQuality::Current().spriteSampling);
    // Sampling is a setting of the texture, so cached ones are switched in place and need not be
    // made again. Entries without a texture are passed over.
    for (auto& [identity, texture] : textures_) {
        if (texture.texture) {
            SDL_SetTextureScaleMode(texture.texture.get(), mode);
        }
    }
    // Stretched copies were made with the former sampling.
    stretched_.clear();
    stretchedBytes_ = 0;
}

// The cast rejects textures of another kind and the token those of another renderer. A result that
// is not null also proves the object is an SdlTexture, which Copy relies on for its static_cast.
SDL_Texture* SdlDrawTarget::OwnTexture(const DrawTexture& texture) const {
    const auto* own = dynamic_cast<const SdlTexture*>(&texture);
    if (!own || !own->BelongsTo(rendererLife_)) {
        Log::Error("[SdlDrawTarget] a texture of another renderer was drawn; skipped");
        return nullptr;
    }
    return own->Get();
}

void SdlDrawTarget::RenderGeometry(SDL_Texture* texture, std::span<const DrawVertex> vertices,
                                   std::span<const int> indices) {
    RenderStats::CountDrawCall();
    // The spans must not be empty; DrawGeometry checks that. SDL gets the address of each field in
    // the first vertex and steps by the vertex size, so no separate arrays are built.
    const DrawVertex& first = vertices.front();
    if (SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, sizeof(DrawVertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(DrawVertex),
                              &first.uv.x, sizeof(DrawVertex), static_cast<int>(vertices.size()),
                              indices.data(), static_cast<int>(indices.size()), sizeof(int)) != 0) {
        Log::Errorf("[SdlDrawTarget] drawing failed: {}", SDL_GetError());
    }
}

void SdlDrawTarget::DrawGeometry(const DrawTexture* texture, std::span<const DrawVertex> vertices,
                                 std::span<const int> indices) {
    if (!renderer_ || indices.empty() || vertices.empty()) {
        return;
    }
    SDL_Texture* sdlTexture = texture ? OwnTexture(*texture) : nullptr;
    // A texture that was given but refused skips the draw. Going on with null would paint the
    // triangles in flat colour.
    if (texture && !sdlTexture) {
        return;
    }
    ClearIfPending();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    RenderGeometry(sdlTexture, vertices, indices);
}

void SdlDrawTarget::Copy(const DrawTexture& texture, const PixelRect* from, const PixelRect& to, Rgba8 tint,
                         bool replace) {
    SDL_Texture* sdlTexture = renderer_ ? OwnTexture(texture) : nullptr;
    if (!sdlTexture) {
        return;
    }
    ClearIfPending();
    // Without `from` the whole texture is the source.
    SDL_Rect source = from ? ToSdl(*from) : SDL_Rect{0, 0, texture.Size().x, texture.Size().y};
    SDL_Rect shown = ToSdl(to);
    RenderStats::CountDrawCall();
    // Only a blended copy at its own size is cropped. Scaled, the cut edges could fall between
    // target pixels, and a replacing copy has to write its transparent pixels too. If nothing
    // visible remains, the copy ends here, though it has been counted as a draw call.
    if (!replace && source.w == shown.w && source.h == shown.h &&
        !CropToVisible(static_cast<const SdlTexture&>(texture).Visible(), source, shown)) {
        return;
    }
    // The renderer takes the texture's modes as the copy is queued, so they are put back at once
    // for the triangles and copies that use the same texture later.
    SDL_SetTextureBlendMode(sdlTexture, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdlTexture, tint.a);
    if (SDL_RenderCopy(renderer_, sdlTexture, &source, &shown) != 0) {
        Log::Errorf("[SdlDrawTarget] copying failed: {}", SDL_GetError());
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
}

void SdlDrawTarget::Fill(const PixelRect& rect, Rgba8 color) {
    // A fully transparent fill changes nothing, so it returns before the pending clear and leaves
    // that for the next real drawing.
    if (!renderer_ || color.a == 0) {
        return;
    }
    ClearIfPending();
    const SDL_Rect shown = ToSdl(rect);
    RenderStats::CountDrawCall();
    // An opaque colour replaces what is there.
    if (color.a == 255) {
        // This way may write straight into the surface; a translucent colour has to be blended
        // with what is there and goes through the renderer below.
        FillOpaque(shown, SDL_Color{color.r, color.g, color.b, color.a});
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (SDL_RenderFillRect(renderer_, &shown) != 0) {
        Log::Errorf("[SdlDrawTarget] filling failed: {}", SDL_GetError());
    }
}

// A pending clear need not be carried out first, since it ignores the clip. Without a renderer the
// value is only remembered, and SetRenderer drops it when another renderer is set.
void SdlDrawTarget::SetClip(const std::optional<PixelRect>& clip) {
    clip_ = clip;
    if (!renderer_) {
        return;
    }
    if (!clip) {
        // A null rectangle turns clipping off, whereas an empty optional is how callers ask for
        // that.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect pixels = ToSdl(*clip);
    SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace engine

#pragma once

#include "platform/render/DrawTarget.h"
#include "platform/render/RenderStats.h"
#include "platform/render/sdl/SdlHandles.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

// Draws through an SDL renderer that someone else owns: the window's, or an offscreen software
// renderer. Textures of sprite images are made on first use and kept. The owner destroys the
// target, or gives it another renderer, before destroying the renderer.
//
// SDL's software renderer blends scaled textures and textured triangles slowly, so on it the
// scene's triangles are drawn more cheaply where the picture stays the same: an upright sprite
// (a quad that covers its whole image, axis-aligned, one colour) is copied from a copy of its
// image stretched once to the size it is drawn at, the other triangles of an image that is one
// colour throughout are drawn untextured in that colour, flat opaque triangles are written
// without blending, and flat opaque upright rectangles are filled. Everything else goes through
// SDL_RenderGeometry, upright textured quads moved to whole pixels so that neighbours meet
// without a gap.
class SdlDrawTarget final : public DrawTarget {
public:
    explicit SdlDrawTarget(SDL_Renderer* renderer = nullptr);
    ~SdlDrawTarget() override;

    // The window's renderer can be recreated by the app; textures of the old one are dropped.
    void SetRenderer(SDL_Renderer* renderer);
    SDL_Renderer* Renderer() const { return renderer_; }

    glm::ivec2 PixelSize() const override;
    void Clear(Color color) override;
    void DrawTriangles(const SpriteImage* image, std::span<const DrawVertex> vertices,
                       std::span<const int> indices) override;

    std::unique_ptr<DrawTexture> MakeTexture(const PixelView& pixels, TextureSampling sampling) override;
    // On the software renderer, written straight into the texture's own pixels; an opaque one
    // drawn into a known surface is then kept in that surface's layout, so that copying it over
    // is a copy of memory rather than a conversion of every pixel.
    std::unique_ptr<DrawTexture> MakeFilledTexture(int width, int height, TextureSampling sampling,
                                                   TextureOpacity opacity, const PixelFill& fill) override;
    void DrawGeometry(const DrawTexture* texture, std::span<const DrawVertex> vertices,
                      std::span<const int> indices) override;
    void Copy(const DrawTexture& texture, const PixelRect* from, const PixelRect& to, Rgba8 tint,
              bool replace) override;
    void Fill(const PixelRect& rect, Rgba8 color) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    std::optional<PixelRect> Clip() const override { return clip_; }
    bool PrefersCopies() const override { return software_; }

    void ForgetTextures();

    // The surface the renderer draws into, when it is known (an offscreen canvas): opaque fills
    // and clears are then written into it directly. SDL's own fill streams its stores past the
    // cache and pays a fixed cost for every row, more than a small rectangle's pixels cost.
    void DrawDirectlyInto(SDL_Surface* surface);

    // A clear is carried out when something is next drawn, so a clear followed by another one
    // (the display's, then the camera's) fills the target once. Call before the renderer's pixels
    // are shown or read: it carries out what is pending and finishes queued work.
    void Finish();

    // Since the last Clear: SDL_RenderGeometry calls and sprites copied upright.
    std::size_t GeometryCalls() const { return geometryCalls_; }
    std::size_t UprightCopies() const { return uprightCopies_; }
    // Memory held by copies of images stretched to the sizes they were drawn at.
    std::size_t StretchedCopyBytes() const { return stretchedBytes_; }

private:
    struct UprightQuad {
        SDL_Rect destination;
        SDL_Color color;
    };
    struct StretchKey {
        std::uint64_t image;
        int width;
        int height;
        friend bool operator==(const StretchKey&, const StretchKey&) = default;
    };
    struct StretchKeyHash {
        std::size_t operator()(const StretchKey& key) const {
            return std::hash<std::uint64_t>()(key.image * 1000003u +
                                              static_cast<std::uint64_t>(key.width) * 4099u +
                                              static_cast<std::uint64_t>(key.height));
        }
    };

    struct ImageTexture {
        TextureHandle texture;              // made on first use: see TextureFor
        std::optional<SDL_Color> flat;      // the colour of every pixel, when they are all alike
        bool opaque = false;                // every pixel fully opaque
        SDL_Rect visible{};                 // around the texels that are not fully transparent
        std::optional<TextureTally> tally;  // with the texture
    };
    struct StretchedCopy {
        TextureHandle texture;
        SDL_Rect visible{};
        std::size_t bytes = 0;
        std::uint64_t firstUsedFrame = 0;
        std::uint64_t lastUsedFrame = 0;
        TextureTally tally;
    };

    // What the image's pixels are like, without its texture; kept with the texture.
    ImageTexture* LookOf(const SpriteImage& image);
    // The same with its texture made; nullptr (logged) when it cannot be made.
    const ImageTexture* TextureFor(const SpriteImage& image);
    // Sprite textures follow the sampling of the quality level in use.
    void FollowQualityLevel();
    // The clear asked for last, if nothing was drawn since.
    void ClearIfPending();
    // An opaque colour over `rect` (whole pixels, inside the clip unless `wholeTarget`), written
    // into the surface when it can be, else filled by the renderer.
    void FillOpaque(const SDL_Rect& rect, SDL_Color color, bool wholeTarget = false);
    bool FillSurface(const SDL_Rect& rect, SDL_Color color, bool wholeTarget);
    const StretchedCopy* StretchedTextureFor(const SpriteImage& image, int width, int height,
                                             TextureOpacity opacity);
    // A texture `fill` writes, in place when the renderer keeps the pixels the way a texture made
    // of Rgba32 pixels would hold them (an opaque one: in the layout of the surface drawn into,
    // when that is ARGB8888), and the rectangle around its visible texels; blending mode still to
    // be set. No texture (logged) when it cannot be made or filled.
    struct FilledTextureResult {
        TextureHandle texture;
        SDL_Rect visible{};
    };
    FilledTextureResult FilledTexture(int width, int height, TextureOpacity opacity, const PixelFill& fill);
    bool TexturesHoldRgba32();
    void MakeRoomForStretchedCopy(std::size_t bytes);
    void DropPassingStretchedCopies(std::uint64_t frame);
    // The SDL texture of one of our own textures; nullptr (logged) for another target's.
    SDL_Texture* OwnTexture(const DrawTexture& texture) const;
    void RenderGeometry(SDL_Texture* texture, std::span<const DrawVertex> vertices,
                        std::span<const int> indices);
    void DrawSceneGeometry(SDL_Texture* texture, std::span<const DrawVertex> vertices,
                           std::span<const int> indices);
    void DrawFlat(std::span<const DrawVertex> vertices, std::span<const int> indices);
    void DrawFlatImage(SDL_Color texel, std::span<const DrawVertex> vertices, std::span<const int> indices);
    void CopyUpright(const SpriteImage& image, const UprightQuad& quad);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool software_ = false;
    std::optional<bool> texturesHoldRgba32_;  // found out on first use, for this renderer
    // Lives as long as this target draws on renderer_; see SdlTexture.
    std::shared_ptr<const void> rendererLife_;
    std::optional<PixelRect> clip_;
    std::optional<SDL_Color> pendingClear_;
    std::unordered_map<std::uint64_t, ImageTexture> textures_;
    std::unordered_map<StretchKey, StretchedCopy, StretchKeyHash> stretched_;
    std::size_t stretchedBytes_ = 0;
    std::uint64_t sweptFrame_ = 0;
    std::vector<int> pendingIndices_;
    std::vector<int> triangleIndices_;
    std::vector<DrawVertex> tintedVertices_;
    std::vector<DrawVertex> snappedVertices_;
    std::uint64_t qualityRevision_ = 0;
    std::size_t geometryCalls_ = 0;
    std::size_t uprightCopies_ = 0;
};

}  // namespace engine

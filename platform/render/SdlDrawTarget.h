#pragma once

#include "platform/render/DrawTarget.h"
#include "platform/render/SdlHandles.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

// Draws through an SDL renderer that someone else owns: the window's, or an offscreen software
// renderer. Textures are made from sprite images on first use and kept.
//
// SDL's software renderer blends scaled textures and textured triangles slowly, so on it an
// upright sprite (a quad that covers its whole image, axis-aligned, one colour) is copied from a
// copy of its image stretched once to the size it is drawn at, the other triangles of an image
// that is one colour throughout are drawn untextured in that colour, flat opaque triangles are
// written without blending, and flat opaque upright rectangles are filled. Everything else goes
// through SDL_RenderGeometry, upright textured quads moved to whole pixels so that neighbours
// meet without a gap.
class SdlDrawTarget final : public DrawTarget {
public:
    explicit SdlDrawTarget(SDL_Renderer* renderer = nullptr);

    // The window's renderer can be recreated by the app; textures of the old one are dropped.
    void SetRenderer(SDL_Renderer* renderer);
    SDL_Renderer* Renderer() const { return renderer_; }

    glm::ivec2 PixelSize() const override;
    void Clear(Color color) override;
    void DrawTriangles(const SpriteImage* image, std::span<const DrawVertex> vertices,
                       std::span<const int> indices) override;

    void ForgetTextures();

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
        TextureHandle texture;
        std::optional<SDL_Color> flat;  // the colour of every pixel, when they are all alike
    };

    const ImageTexture* TextureFor(const SpriteImage& image);
    SDL_Texture* StretchedTextureFor(const SpriteImage& image, int width, int height);
    void DrawGeometry(SDL_Texture* texture, std::span<const DrawVertex> vertices,
                      std::span<const int> indices);
    void DrawFlat(std::span<const DrawVertex> vertices, std::span<const int> indices);
    void DrawFlatImage(SDL_Color texel, std::span<const DrawVertex> vertices, std::span<const int> indices);
    void CopyUpright(const SpriteImage& image, const UprightQuad& quad);

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::unordered_map<std::uint64_t, ImageTexture> textures_;
    struct StretchedCopy {
        TextureHandle texture;
        std::size_t bytes = 0;
        std::uint64_t lastUsedFrame = 0;
    };
    void MakeRoomForStretchedCopy(std::size_t bytes);

    std::unordered_map<StretchKey, StretchedCopy, StretchKeyHash> stretched_;
    std::size_t stretchedBytes_ = 0;
    std::vector<int> pendingIndices_;
    std::vector<int> triangleIndices_;
    std::vector<DrawVertex> tintedVertices_;
    std::vector<DrawVertex> snappedVertices_;
    std::size_t geometryCalls_ = 0;
    std::size_t uprightCopies_ = 0;
};

}  // namespace engine

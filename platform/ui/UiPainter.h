#pragma once

#include "platform/render/Color.h"
#include "platform/render/SpriteImage.h"
#include "platform/ui/SpritePieces.h"
#include "platform/ui/SpriteSlicing.h"
#include "platform/ui/TextTextureCache.h"

#include <SDL.h>

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

// The textures the UI made on one renderer: sprite images and text blocks. A renderer frees its
// textures when it is destroyed, so when the UI moves to another renderer (or the app ends) the
// old ones are let go of rather than destroyed; text blocks no longer shown are destroyed while
// their renderer is in use.
class UiRenderResources {
public:
    UiRenderResources();
    ~UiRenderResources();
    UiRenderResources(const UiRenderResources&) = delete;
    UiRenderResources& operator=(const UiRenderResources&) = delete;

    // Makes `renderer` the one textures are made on.
    void Bind(SDL_Renderer& renderer);
    SDL_Renderer* Renderer() const { return renderer_; }
    // The renderer is about to be destroyed: forget its textures without touching them.
    void Abandon();

    SDL_Texture* SpriteTexture(const SpriteImage& image);
    TextTextureCache& Texts() { return *texts_; }
    SpritePieces& Pieces() { return *pieces_; }
    // SDL's software renderer: quads are copied and filled rather than drawn as triangles.
    bool Software() const { return software_; }
    void EndFrame();

    std::size_t SpriteTextureCount() const { return spriteTextures_.size(); }

private:
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::unordered_map<std::uint64_t, SDL_Texture*> spriteTextures_;  // owned by renderer_
    std::unique_ptr<TextTextureCache> texts_;
    std::unique_ptr<SpritePieces> pieces_;
};

// Vertex and quad lists reused from frame to frame.
struct UiDrawBuffers {
    std::vector<SpriteQuad> quads;
    std::vector<SpriteQuad> triangleQuads;  // the quads of one call that are drawn as triangles
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Draws the UI's quads onto one renderer during one frame.
class UiPainter {
public:
    UiPainter(SDL_Renderer& renderer, UiRenderResources& resources, UiDrawBuffers& buffers);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    UiRenderResources& Resources() { return resources_; }

    // Window pixels; nothing means the whole window.
    void SetClip(const std::optional<UiRect>& clip);
    // `quads` sample `texture` (of `textureSize` pixels); all in one call.
    void DrawQuads(SDL_Texture* texture, glm::vec2 textureSize, std::span<const SpriteQuad> quads,
                   Color color);
    // The same for quads of a sprite image (`texture` is its SpriteTexture): knowing the pixels
    // lets opaque, flat and see-through pieces be drawn the cheap way.
    void DrawSpriteQuads(const SpriteImage& image, SDL_Texture* texture, std::span<const SpriteQuad> quads,
                         Color color);
    void FillRect(const UiRect& rect, Color color);

    // Reused between calls so that steady frames do not allocate.
    std::vector<SpriteQuad>& ScratchQuads() {
        buffers_.quads.clear();
        return buffers_.quads;
    }

private:
    void DrawTriangles(SDL_Texture* texture, glm::vec2 textureSize, std::span<const SpriteQuad> quads,
                       SDL_Color tint);
    void FlushTriangles(SDL_Texture* texture, glm::vec2 textureSize, SDL_Color tint);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& shown, SDL_Color tint,
              bool opaque);
    void Fill(const SDL_Rect& shown, SDL_Color color);

    SDL_Renderer& renderer_;
    UiRenderResources& resources_;
    UiDrawBuffers& buffers_;
    std::optional<UiRect> clip_;
};

}  // namespace engine

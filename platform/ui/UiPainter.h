#pragma once

#include "platform/render/Color.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/SpriteImage.h"
#include "platform/ui/SpritePieces.h"
#include "platform/ui/SpriteSlicing.h"
#include "platform/ui/TextTextureCache.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class DrawTarget;

// The textures the UI made on one draw target: sprite images and text blocks. When the UI moves
// to another target (or the app ends) they are dropped; a sprite image's texture also goes as
// the pieces' copies do, once it is not drawn (SpritePieces).
class UiRenderResources {
public:
    UiRenderResources();
    ~UiRenderResources();
    UiRenderResources(const UiRenderResources&) = delete;
    UiRenderResources& operator=(const UiRenderResources&) = delete;

    // Makes `target` the one textures are made on.
    void Bind(DrawTarget& target);
    DrawTarget* Target() const { return target_; }
    // The target is about to go: forget what was made on it.
    void Abandon();

    const DrawTexture* SpriteTexture(const SpriteImage& image);
    TextTextureCache& Texts() { return *texts_; }
    SpritePieces& Pieces() { return *pieces_; }
    // The target prefers copies and fills to triangles (SDL's software renderer).
    bool Software() const { return software_; }
    void EndFrame();

    std::size_t SpriteTextureCount() const { return spriteTextures_.size(); }

private:
    DrawTarget* target_ = nullptr;
    std::uint64_t targetIdentity_ = 0;
    bool software_ = false;
    std::unordered_map<std::uint64_t, KeptTexture> spriteTextures_;
    std::uint64_t frame_ = 0;
    std::unique_ptr<TextTextureCache> texts_;
    std::unique_ptr<SpritePieces> pieces_;
};

// Vertex and quad lists reused from frame to frame.
struct UiDrawBuffers {
    std::vector<SpriteQuad> quads;
    std::vector<SpriteQuad> triangleQuads;  // the quads of one call that are drawn as triangles
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
};

// Draws the UI's quads onto one draw target during one frame.
class UiPainter {
public:
    UiPainter(DrawTarget& target, UiRenderResources& resources, UiDrawBuffers& buffers);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    UiRenderResources& Resources() { return resources_; }

    // Window pixels; nothing means the whole window.
    void SetClip(const std::optional<UiRect>& clip);
    // `quads` sample `texture` (nullptr: flat colour); all in one call.
    void DrawQuads(const DrawTexture* texture, std::span<const SpriteQuad> quads, Color color);
    // The same for quads of a sprite image, sampling its SpriteTexture: knowing the pixels lets
    // opaque, flat and see-through pieces be drawn the cheap way.
    void DrawSpriteQuads(const SpriteImage& image, std::span<const SpriteQuad> quads, Color color);
    void FillRect(const UiRect& rect, Color color);

    // Reused between calls so that steady frames do not allocate.
    std::vector<SpriteQuad>& ScratchQuads() {
        buffers_.quads.clear();
        return buffers_.quads;
    }

private:
    void DrawTriangles(const DrawTexture* texture, glm::vec2 textureSize, std::span<const SpriteQuad> quads,
                       Rgba8 tint);
    void FlushTriangles(const DrawTexture* texture, glm::vec2 textureSize, Rgba8 tint);

    DrawTarget& target_;
    UiRenderResources& resources_;
    UiDrawBuffers& buffers_;
    std::optional<UiRect> clip_;
};

}  // namespace engine

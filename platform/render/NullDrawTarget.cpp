/*
 * Counts drawing requests instead of carrying them out, which shows how much work a caller would
 * send to a real target. Scene triangles are counted in detail, while geometry, copies and fills
 * for the UI share one counter.
 */
#include "platform/render/NullDrawTarget.h"

namespace engine {
namespace {

// Keeps the size but no pixels, so code that places a texture by its size still works.
class NullTexture final : public DrawTexture {
public:
    explicit NullTexture(glm::ivec2 size) : size_(size) {}
    glm::ivec2 Size() const override { return size_; }

private:
    glm::ivec2 size_;
};

}  // namespace

void NullDrawTarget::Clear(Color) {
    ++counts_.clears;
}

void NullDrawTarget::DrawTriangles(const SpriteImage* image, std::span<const DrawVertex> vertices,
                                   std::span<const int> indices) {
    ++counts_.drawCalls;
    counts_.vertices += vertices.size();
    // Textured triangles are counted here too, so flat ones are the difference between both
    // totals.
    counts_.triangles += indices.size() / 3;
    if (image) {
        counts_.texturedTriangles += indices.size() / 3;
    }
}

std::unique_ptr<DrawTexture> NullDrawTarget::MakeTexture(const PixelView& pixels, TextureSampling) {
    return std::make_unique<NullTexture>(glm::ivec2(pixels.width, pixels.height));
}

void NullDrawTarget::DrawGeometry(const DrawTexture*, std::span<const DrawVertex>, std::span<const int>) {
    ++counts_.uiCalls;
}

void NullDrawTarget::Copy(const DrawTexture&, const PixelRect*, const PixelRect&, Rgba8, bool) {
    ++counts_.uiCalls;
}

void NullDrawTarget::Fill(const PixelRect&, Rgba8) {
    ++counts_.uiCalls;
}

}  // namespace engine

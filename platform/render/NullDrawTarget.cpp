#include "platform/render/NullDrawTarget.h"

namespace engine {

void NullDrawTarget::Clear(Color) {
    ++counts_.clears;
}

void NullDrawTarget::DrawTriangles(const SpriteImage* image, std::span<const DrawVertex> vertices,
                                   std::span<const int> indices) {
    ++counts_.drawCalls;
    counts_.vertices += vertices.size();
    counts_.triangles += indices.size() / 3;
    if (image) {
        counts_.texturedTriangles += indices.size() / 3;
    }
}

}  // namespace engine

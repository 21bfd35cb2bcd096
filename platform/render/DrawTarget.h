#pragma once

#include "platform/render/Color.h"
#include "platform/render/SpriteImage.h"

#include <SDL.h>
#include <glm/vec2.hpp>

#include <span>

namespace engine {

// A triangle corner in window pixels with its colour and texture coordinate.
using DrawVertex = SDL_Vertex;

// Where frames are drawn: the window, an offscreen surface or nothing at all. Everything the
// scene renderer draws arrives here as indexed triangles.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    virtual glm::ivec2 PixelSize() const = 0;
    virtual void Clear(Color color) = 0;
    // `image` textures the triangles (nullptr: flat colour); indices refer to `vertices`.
    virtual void DrawTriangles(const SpriteImage* image, std::span<const DrawVertex> vertices,
                               std::span<const int> indices) = 0;
};

}  // namespace engine

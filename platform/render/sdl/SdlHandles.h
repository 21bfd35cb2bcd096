/*
 * Ties SDL surfaces, textures and renderers to unique_ptr, so each is freed exactly once, when its
 * handle is reset or destroyed.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

// Owning handles of the SDL objects the renderer creates.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
// Destroying a renderer also frees its textures, so their handles must be released first.
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;

}  // namespace engine

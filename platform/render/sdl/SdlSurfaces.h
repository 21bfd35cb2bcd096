#pragma once

#include "platform/render/Pixels.h"
#include "platform/render/sdl/SdlHandles.h"

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Our pixel layouts as SDL names them.
Uint32 SdlPixelFormat(PixelFormat format);

// An SDL surface over pixels someone else holds, for SDL calls that only read them (textures,
// the source of a stretch). It must not outlive the pixels.
SurfaceHandle SurfaceOver(const PixelView& pixels);
// The same for pixels SDL may write into (the result of a stretch).
SurfaceHandle SurfaceOver(PixelImage& pixels);

// A surface's pixels as `format`, converted first when the surface holds another. A surface (the
// one given or the conversion) with its rows packed becomes the image's bytes, with no copy.
// Nothing when SDL cannot convert.
std::optional<PixelImage> PixelsOf(SurfaceHandle surface, PixelFormat format);

// Writes the surface as a PNG file, creating its folder. False, with the reason, when it cannot.
bool SavePngFile(SDL_Surface& surface, const std::filesystem::path& file, std::string& whyNot);
// The same for what `renderer` has drawn so far (before presenting it).
bool SaveRendererPng(SDL_Renderer& renderer, const std::filesystem::path& file, std::string& whyNot);

}  // namespace engine

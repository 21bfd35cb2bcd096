/*
 * Moves pixels between the engine's images and SDL surfaces, avoiding a copy where the memory
 * layout allows it. SurfaceOver wraps memory that the caller keeps, while PixelsOf takes a surface
 * over and turns it into a PixelImage. Both directions name layouts through SdlPixelFormat, so the
 * two sides agree on where each channel lies.
 */
#include "platform/render/sdl/SdlSurfaces.h"

#include <cstring>

namespace engine {

Uint32 SdlPixelFormat(PixelFormat format) {
    return format == PixelFormat::Argb8888 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

SurfaceHandle SurfaceOver(const PixelView& pixels) {
    // SDL wants writable pixels, but the surface is only ever read from.
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data),
                                                            pixels.width, pixels.height, 32, pixels.pitch,
                                                            SdlPixelFormat(pixels.format)));
}

SurfaceHandle SurfaceOver(PixelImage& pixels) {
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.bytes.data(), pixels.width, pixels.height, 32, pixels.Pitch(), SdlPixelFormat(pixels.format)));
}

std::optional<PixelImage> PixelsOf(SurfaceHandle surface, PixelFormat format) {
    // The surface is read straight away, so the caller must pass a non-null one; only the
    // converted surface is checked.
    if (surface->format->format != SdlPixelFormat(format)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SdlPixelFormat(format), 0));
        if (!surface) {
            return std::nullopt;
        }
    }
    const int width = surface->w;
    const int height = surface->h;
    // Adoption needs rows without padding: at width 10 the pitch must be exactly 40 bytes.
    if (surface->pitch == width * 4 && !SDL_MUSTLOCK(surface.get())) {
        // Pointer and size are taken before release() empties the handle.
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
        return PixelImage(width, height, format,
                          PixelBytes::Adopt(pixels, size, surface.release(), [](void* owner) {
                              SDL_FreeSurface(static_cast<SDL_Surface*>(owner));
                          }));
    }
    PixelImage pixels(width, height, format);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        // Skips the padding at the end of each source row, since the two pitches may differ.
        std::memcpy(pixels.Row(y), rows + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(pixels.Pitch()));
    }
    return pixels;
}

}  // namespace engine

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

std::optional<PixelImage> PixelsOf(SDL_Surface& surface, PixelFormat format) {
    SurfaceHandle converted;
    SDL_Surface* source = &surface;
    if (surface.format->format != SdlPixelFormat(format)) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SdlPixelFormat(format), 0));
        if (!converted) {
            return std::nullopt;
        }
        source = converted.get();
    }
    PixelImage pixels(source->w, source->h, format);
    const auto* rows = static_cast<const std::uint8_t*>(source->pixels);
    for (int y = 0; y < source->h; ++y) {
        std::memcpy(pixels.Row(y), rows + static_cast<std::ptrdiff_t>(y) * source->pitch,
                    static_cast<std::size_t>(pixels.Pitch()));
    }
    return pixels;
}

}  // namespace engine

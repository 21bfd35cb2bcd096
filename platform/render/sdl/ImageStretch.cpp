#include "platform/render/ImageStretch.h"

#include "platform/base/Log.h"
#include "platform/render/SpriteImage.h"
#include "platform/render/sdl/SdlSurfaces.h"

namespace engine {

std::optional<PixelImage> StretchPiece(const SpriteImage& image, const PixelRect& piece, int width,
                                       int height, TextureSampling sampling) {
    const std::shared_ptr<const PixelImage> pixels = image.Pixels();
    SurfaceHandle source = SurfaceOver(pixels->View());
    PixelImage stretched(width, height, PixelFormat::Rgba32);
    SurfaceHandle copy = SurfaceOver(stretched);
    const SDL_Rect from{piece.x, piece.y, piece.w, piece.h};
    const auto stretch = sampling == TextureSampling::Linear ? SDL_SoftStretchLinear : SDL_SoftStretch;
    if (!source || !copy || stretch(source.get(), &from, copy.get(), nullptr) != 0) {
        Log::Errorf("[ImageStretch] can't stretch a piece of '{}' to {}x{}: {}", image.Name(), width, height,
                    SDL_GetError());
        return std::nullopt;
    }
    return stretched;
}

}  // namespace engine

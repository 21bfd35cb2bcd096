/*
 * Scales a rectangle of an image to a new size on the CPU with SDL's soft stretch.
 * StretchPieceInto writes into memory its caller provides, and StretchPiece allocates an Rgba32
 * image and has it filled that way. Failures are logged in the former, so the latter only passes
 * them on as nullopt.
 */
#include "platform/render/ImageStretch.h"

#include "platform/base/Log.h"
#include "platform/render/SpriteImage.h"
#include "platform/render/sdl/SdlSurfaces.h"

namespace engine {

bool StretchPieceInto(const SpriteImage& image, const PixelRect& piece, const PixelSpan& into,
                      TextureSampling sampling) {
    // Held in a local so the pixels stay alive while the surface made from their view is read.
    const std::shared_ptr<const PixelImage> pixels = image.Pixels();
    SurfaceHandle source = SurfaceOver(pixels->View());
    // This surface wraps the caller's memory without copying or owning it, so the stretch writes
    // straight into `into`.
    SurfaceHandle copy(SDL_CreateRGBSurfaceWithFormatFrom(into.data, into.width, into.height, 32, into.pitch,
                                                          SdlPixelFormat(into.format)));
    const SDL_Rect from{piece.x, piece.y, piece.w, piece.h};
    // Both functions fail when the two surfaces differ in pixel format, so `into` must have the
    // image's own format.
    const auto stretch = sampling == TextureSampling::Linear ? SDL_SoftStretchLinear : SDL_SoftStretch;
    if (!source || !copy || stretch(source.get(), &from, copy.get(), nullptr) != 0) {
        Log::Errorf("[ImageStretch] can't stretch a piece of '{}' to {}x{}: {}", image.Name(), into.width,
                    into.height, SDL_GetError());
        return false;
    }
    return true;
}

std::optional<PixelImage> StretchPiece(const SpriteImage& image, const PixelRect& piece, int width,
                                       int height, TextureSampling sampling) {
    PixelImage stretched(width, height, PixelFormat::Rgba32);
    if (!StretchPieceInto(
            image, piece,
            PixelSpan{stretched.bytes.data(), width, height, stretched.Pitch(), PixelFormat::Rgba32},
            sampling)) {
        return std::nullopt;
    }
    return stretched;
}

}  // namespace engine

#pragma once

#include "platform/render/DrawTexture.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/Pixels.h"

#include <optional>

namespace engine {

class SpriteImage;

// The `piece` of `image` stretched to `width` x `height`, blended between neighbouring pixels
// (or, with nearest sampling, each pixel from the nearest one).
// Back-ends that stretch slowly keep such copies of what they draw at one size frame after frame.
// Nothing (with a log line) when it cannot be made.
std::optional<PixelImage> StretchPiece(const SpriteImage& image, const PixelRect& piece, int width,
                                       int height, TextureSampling sampling = TextureSampling::Linear);
// The same written into `into` (Rgba32, its size the size stretched to); false (logged) when it
// cannot be.
bool StretchPieceInto(const SpriteImage& image, const PixelRect& piece, const PixelSpan& into,
                      TextureSampling sampling = TextureSampling::Linear);

}  // namespace engine

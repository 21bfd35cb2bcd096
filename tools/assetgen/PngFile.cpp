/*
 * Turns a canvas into a PNG through SDL surfaces. The canvas is first converted to 8-bit straight
 * RGBA, then the colours hidden under transparent pixels are filled in, and at last the rows are
 * copied to a surface that SDL_image writes out. Failures of SDL or of the write surface as
 * exceptions.
 */
#include "tools/assetgen/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {

// Frees the surface on each way out of SavePng, the throwing ones included.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Fully transparent pixels take the colour of their visible neighbours, so a renderer that filters
// straight-alpha textures does not pull dark fringes into the edges of a sprite.
void BleedColourIntoTransparency(std::vector<std::uint8_t>& rgba, int width, int height) {
    // Each pass reaches one pixel further, so colour spreads up to 4 pixels out from the visible
    // ones; transparent pixels beyond that keep what they had.
    constexpr int kPasses = 4;
    std::vector<std::uint8_t> known(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < known.size(); ++i) {
        known[i] = rgba[i * 4 + 3] > 0;
    }
    for (int pass = 0; pass < kPasses; ++pass) {
        // Pixels filled in this pass count as sources only from the next one. Marking them in
        // known at once would smear colour right and down, along the scan order.
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::size_t i = static_cast<std::size_t>(y) * width + x;
                if (known[i]) {
                    continue;
                }
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx;
                        int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                            continue;
                        }
                        std::size_t n = static_cast<std::size_t>(ny) * width + nx;
                        if (known[n]) {
                            for (int c = 0; c < 3; ++c) {
                                sum[c] += rgba[n * 4 + c];
                            }
                            ++count;
                        }
                    }
                }
                if (count > 0) {
                    for (int c = 0; c < 3; ++c) {
                        // Only the three colour bytes change; alpha stays 0, so the picture looks
                        // the same unfiltered.
                        rgba[i * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
                    }
                    next[i] = 1;
                }
            }
        }
        known = std::move(next);
    }
}

}  // namespace

void SavePng(const Canvas& canvas, const std::filesystem::path& path, bool dither) {
    std::vector<std::uint8_t> rgba = canvas.ToRgba8(dither);
    BleedColourIntoTransparency(rgba, canvas.Width(), canvas.Height());
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness, which matches the
    // buffer.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw std::runtime_error(std::string("cannot create a surface: ") + SDL_GetError());
    }
    const std::size_t rowBytes = static_cast<std::size_t>(canvas.Width()) * 4;
    for (int y = 0; y < canvas.Height(); ++y) {
        // Copied row by row because a surface's pitch may be larger than the width times 4.
        std::memcpy(
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
            rgba.data() + y * rowBytes, rowBytes);
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    }
}

}  // namespace assetgen

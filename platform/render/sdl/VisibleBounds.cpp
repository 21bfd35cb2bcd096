/*
 * Finds the part of an image worth drawing, by one scan over its alpha, and trims copies to that
 * rectangle without touching the pixels again.
 */
#include "platform/render/sdl/VisibleBounds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

std::uint8_t AlphaAt(const PixelView& pixels, const std::uint8_t* row, int x) {
    if (pixels.format == PixelFormat::Rgba32) {
        return row[x * 4 + 3];
    }
    // The alpha is the top byte of the 32-bit word, so 0x80FF0000 gives 0x80; memcpy reads the
    // word without relying on alignment.
    std::uint32_t word = 0;
    std::memcpy(&word, row + x * 4, sizeof word);
    return static_cast<std::uint8_t>(word >> 24);
}

}  // namespace

SDL_Rect VisibleBounds(const PixelView& pixels) {
    int left = pixels.width;
    int right = -1;
    int top = pixels.height;
    int bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        int first = 0;
        while (first < pixels.width && AlphaAt(pixels, row, first) == 0) {
            ++first;
        }
        if (first == pixels.width) {
            continue;
        }
        int last = pixels.width - 1;
        // Needs no lower bound: the row has a visible texel at `first`, where this stops at the
        // latest.
        while (AlphaAt(pixels, row, last) == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    // Both edges are inclusive, hence the + 1: left 2 and right 5 make a width of 4.
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

bool CropToVisible(const SDL_Rect& visible, SDL_Rect& source, SDL_Rect& shown) {
    SDL_Rect kept{};
    if (!SDL_IntersectRect(&source, &visible, &kept)) {
        return false;
    }
    // Must run before `source` is overwritten, as it needs the old origin: cutting 3 columns off
    // the left moves shown.x from 100 to 103.
    shown = SDL_Rect{shown.x + (kept.x - source.x), shown.y + (kept.y - source.y), kept.w, kept.h};
    source = kept;
    return true;
}

}  // namespace engine

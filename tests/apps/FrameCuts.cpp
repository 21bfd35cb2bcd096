// Counts the cuts in a run of consecutive screenshots: pairs of frames that differ over a large
// part of the screen. Animation (bubbles, a slide, a pulse) changes a small part from one frame
// to the next; a scene change is one cut, and a half-built first frame shows up as a second.
//   frame_cuts MAX_CUTS A.png B.png ...   exits 1 when there are more than MAX_CUTS cuts
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A pixel has changed when one of its channels moved by more than this.
constexpr int ChangedChannel = 24;
// A pair of frames is a cut when this share of their pixels changed.
constexpr double CutShare = 0.2;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface LoadRgba(const char* path) {
    Surface loaded(IMG_Load(path));
    if (!loaded) {
        std::fprintf(stderr, "frame_cuts: cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

double ChangedShare(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) {
        return 1.0;
    }
    long changed = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w; ++x) {
            int largest = 0;
            for (int channel = 0; channel < 3; ++channel) {
                largest = std::max(largest, std::abs(rowA[4 * x + channel] - rowB[4 * x + channel]));
            }
            changed += largest > ChangedChannel ? 1 : 0;
        }
    }
    return static_cast<double>(changed) / (static_cast<double>(a.w) * a.h);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: frame_cuts MAX_CUTS A.png B.png ...\n");
        return 2;
    }
    const int maxCuts = std::atoi(argv[1]);
    std::vector<Surface> frames;
    for (int i = 2; i < argc; ++i) {
        frames.push_back(LoadRgba(argv[i]));
        if (!frames.back()) {
            return 1;
        }
    }
    int cuts = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const double share = ChangedShare(*frames[i - 1], *frames[i]);
        if (share >= CutShare) {
            ++cuts;
            std::printf("frame_cuts: cut from %s to %s (%.0f%% of the pixels changed)\n", argv[i + 1],
                        argv[i + 2], 100.0 * share);
        }
    }
    std::printf("frame_cuts: %d cut(s) in %zu frames, at most %d expected\n", cuts, frames.size(), maxCuts);
    return cuts <= maxCuts ? 0 : 1;
}

// The floor the game's start-up, memory and frame figures are measured against: a bare SDL2
// program that does the least any version of the game must do. It opens the same offscreen
// software renderer at the same size, finds the same Chinese font through fontconfig, and draws
// a frame with a line of text on it.
//
//   watersort-floor [--size WxH] [--frames N] [--time-frames]
//
// --frames N draws N frames (default 1); --time-frames prints the median frame time in
// milliseconds on standard output.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    int width = 540;
    int height = 960;
    int frames = 1;
    bool timeFrames = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) {
                return false;
            }
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--time-frames") == 0) {
            options.timeFrames = true;
        } else {
            return false;
        }
    }
    return options.width > 0 && options.height > 0 && options.frames > 0;
}

// The best installed font that covers simplified Chinese, as the game looks it up.
bool FindChineseFont(std::string& path, int& faceIndex) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        return false;
    }
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    bool found = false;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex);
        found = true;
    }
    if (match) {
        FcPatternDestroy(match);
    }
    FcLangSetDestroy(languages);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

void DrawFrame(SDL_Renderer* renderer, TTF_Font* font, int width) {
    SDL_SetRenderDrawColor(renderer, 40, 60, 120, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "关卡 1", SDL_Color{255, 255, 255, 255});
    if (SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr) {
        SDL_Rect where{(width - text->w) / 2, 100, text->w, text->h};
        SDL_RenderCopy(renderer, texture, nullptr, &where);
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(text);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: watersort-floor [--size WxH] [--frames N] [--time-frames]\n");
        return 2;
    }
    std::string fontPath;
    int faceIndex = 0;
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || !FindChineseFont(fontPath, faceIndex)) {
        std::fprintf(stderr, "watersort-floor: no SDL or no Chinese font\n");
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    TTF_Font* font = TTF_OpenFontIndex(fontPath.c_str(), 30, faceIndex);
    const int status = renderer && font ? 0 : 1;
    if (status == 0) {
        std::vector<double> milliseconds;
        milliseconds.reserve(static_cast<std::size_t>(options.frames));
        for (int frame = 0; frame < options.frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            DrawFrame(renderer, font, options.width);
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        if (options.timeFrames) {
            std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() / 2,
                             milliseconds.end());
            std::printf("%.4f\n", milliseconds[milliseconds.size() / 2]);
        }
    }
    if (font) {
        TTF_CloseFont(font);
    }
    if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return status;
}

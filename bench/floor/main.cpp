// The floor the game's start-up, memory and frame figures are measured against: a bare SDL2
// program that does the least any version of the game must do. It opens the same offscreen
// software renderer at the same size, finds the same Chinese font through fontconfig, and draws
// a frame with a line of text on it.
//
//   watersort-floor [--size WxH] [--frames N] [--time-frames] [--board]
//
// --frames N draws N frames (default 1); --time-frames prints the median frame time in
// milliseconds on standard output; --board draws what a game frame of the largest board must at
// least draw, each as one plain SDL copy: an opaque background over the whole screen, 14 bottles
// with their water (two layers each, all upright: a lower bound) and 44 blended UI quads.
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
    bool board = false;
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
        } else if (std::strcmp(argv[i], "--board") == 0) {
            options.board = true;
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

// A texture of the given size, a vertical gradient, with transparent corners when `blended`.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, bool blended) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return nullptr;
    }
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool corner = blended && (x < width / 8 || x >= width - width / 8) && (y < height / 8);
            const Uint32 alpha = corner ? 0 : 255;
            const auto shade = static_cast<Uint32>(80 + 120 * y / std::max(1, height));
            pixels[y * surface->pitch / 4 + x] = (alpha << 24) | (shade << 16) | (shade << 8) | 200;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    return texture;
}

struct BoardTextures {
    SDL_Texture* background = nullptr;
    SDL_Texture* bottle = nullptr;
    SDL_Texture* water = nullptr;
    SDL_Texture* ui = nullptr;
};

void DrawBoard(SDL_Renderer* renderer, const BoardTextures& textures, int width, int height) {
    SDL_RenderCopy(renderer, textures.background, nullptr, nullptr);
    const int bottleWidth = width / 9;
    const int bottleHeight = height / 6;
    for (int i = 0; i < 14; ++i) {
        const SDL_Rect bottle{(i % 7) * width / 7 + width / 56, height / 4 + (i / 7) * height / 3,
                              bottleWidth, bottleHeight};
        for (int layer = 0; layer < 2; ++layer) {
            const SDL_Rect water{bottle.x + bottleWidth / 10,
                                 bottle.y + bottleHeight / 2 + layer * bottleHeight / 5, bottleWidth * 8 / 10,
                                 bottleHeight / 5};
            SDL_RenderCopy(renderer, textures.water, nullptr, &water);
        }
        SDL_RenderCopy(renderer, textures.bottle, nullptr, &bottle);
    }
    for (int i = 0; i < 44; ++i) {
        const SDL_Rect quad{(i % 11) * width / 11, (i / 11) * height / 20 + height * 3 / 4, width / 12,
                            height / 24};
        SDL_RenderCopy(renderer, textures.ui, nullptr, &quad);
    }
}

void DrawFrame(SDL_Renderer* renderer, TTF_Font* font, int width, const BoardTextures* board, int height) {
    SDL_SetRenderDrawColor(renderer, 40, 60, 120, 255);
    SDL_RenderClear(renderer);
    if (board) {
        DrawBoard(renderer, *board, width, height);
    }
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
        BoardTextures board;
        if (options.board) {
            board.background = MakeTexture(renderer, options.width, options.height, false);
            board.bottle = MakeTexture(renderer, options.width / 9, options.height / 6, true);
            board.water = MakeTexture(renderer, options.width / 12, options.height / 30, true);
            board.ui = MakeTexture(renderer, options.width / 12, options.height / 24, true);
        }
        std::vector<double> milliseconds;
        milliseconds.reserve(static_cast<std::size_t>(options.frames));
        for (int frame = 0; frame < options.frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            DrawFrame(renderer, font, options.width, options.board ? &board : nullptr, options.height);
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

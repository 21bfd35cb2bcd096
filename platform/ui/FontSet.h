#pragma once

#include "platform/ui/FontLocator.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Keeps SDL_ttf initialised while any holder lives (SDL_ttf counts its users).
class TtfLibraryUse {
public:
    TtfLibraryUse();
    ~TtfLibraryUse();
    TtfLibraryUse(const TtfLibraryUse&) = delete;
    TtfLibraryUse& operator=(const TtfLibraryUse&) = delete;

    bool Ready() const { return ready_; }

private:
    bool ready_ = false;
};

// One font face opened at every pixel size asked for, each size opened once.
class FontSet {
public:
    explicit FontSet(FontFile file);

    // The class-wide set of the game's Chinese-capable font.
    static FontSet& Game();

    // The face at a pixel size (clamped to 1..kMaxPixelSize), or nullptr when the file can't be read.
    TTF_Font* AtSize(int pixelSize);
    float MeasureWidth(std::string_view utf8, int pixelSize);
    float LineHeight(int pixelSize);
    bool Usable();

    static constexpr int kMaxPixelSize = 512;

private:
    struct FontClose {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    TtfLibraryUse library_;  // declared first: fonts close before SDL_ttf shuts down
    FontFile file_;
    std::map<int, std::unique_ptr<TTF_Font, FontClose>> bySize_;
    std::string scratch_;  // SDL_ttf wants terminated text
    bool reportedFailure_ = false;
};

}  // namespace engine

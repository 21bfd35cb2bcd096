/*
 * Opens one font file through SDL_ttf, once for each pixel size, and measures text with it. The
 * measuring methods go through AtSize and turn its null into 0.
 */
#include "platform/ui/FontSet.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace engine {

TtfLibraryUse::TtfLibraryUse() : ready_(TTF_Init() == 0) {
    if (!ready_) {
        Log::Errorf("[FontSet] SDL_ttf could not start: {}", TTF_GetError());
    }
}

TtfLibraryUse::~TtfLibraryUse() {
    if (ready_) {
        // SDL_ttf counts its starts, so only a TTF_Init that succeeded is paired with a TTF_Quit.
        TTF_Quit();
    }
}

FontSet::FontSet(FontFile file) : file_(std::move(file)) {}

FontSet& FontSet::Game() {
    // When no font was found the path is empty, and AtSize answers null for it.
    static FontSet game(FontLocator::GameFont().value_or(FontFile{}));
    return game;
}

TTF_Font* FontSet::AtSize(int pixelSize) {
    if (!library_.Ready() || file_.path.empty()) {
        return nullptr;
    }
    // Clamped before the search, so that 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto found = bySize_.find(pixelSize);
    if (found != bySize_.end()) {
        return found->second.get();
    }
    TTF_Font* opened = TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.faceIndex);
    if (!opened) {
        // A size that fails is not remembered and is tried again on the next call; the flag keeps
        // that from filling the log.
        if (!reportedFailure_) {
            Log::Errorf("[FontSet] can't open {}: {}", file_.path.string(), TTF_GetError());
            reportedFailure_ = true;
        }
        return nullptr;
    }
    bySize_.emplace(pixelSize, std::unique_ptr<TTF_Font, FontClose>(opened));
    return opened;
}

float FontSet::MeasureWidth(std::string_view utf8, int pixelSize) {
    TTF_Font* font = AtSize(pixelSize);
    if (!font || utf8.empty()) {
        return 0.0f;
    }
    // TTF_SizeUTF8 needs a terminated string, which a string_view does not promise.
    scratch_.assign(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &width, &height) != 0) {
        return 0.0f;
    }
    return static_cast<float>(width);
}

float FontSet::LineHeight(int pixelSize) {
    TTF_Font* font = AtSize(pixelSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

bool FontSet::Usable() {
    return AtSize(16) != nullptr;
}

}  // namespace engine

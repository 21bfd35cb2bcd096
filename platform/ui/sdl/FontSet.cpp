#include "platform/ui/FontSet.h"

#include "platform/base/Log.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/SdlSurfaces.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Keeps SDL_ttf initialised while any holder lives (SDL_ttf counts its users).
class TtfLibraryUse {
public:
    TtfLibraryUse() : ready_(TTF_Init() == 0) {
        if (!ready_) {
            Log::Errorf("[FontSet] SDL_ttf could not start: {}", TTF_GetError());
        }
    }
    ~TtfLibraryUse() {
        if (ready_) {
            TTF_Quit();
        }
    }
    TtfLibraryUse(const TtfLibraryUse&) = delete;
    TtfLibraryUse& operator=(const TtfLibraryUse&) = delete;

    bool Ready() const { return ready_; }

private:
    bool ready_ = false;
};

struct FontClose {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

}  // namespace

struct FontSet::Faces {
    TtfLibraryUse library;  // declared first: fonts close before SDL_ttf shuts down
    std::shared_ptr<const AssetBytes> bytes;
    bool read = false;
    // One face for every size: each size opened on its own keeps a face and caches of its own
    // (megabytes for a Chinese font), and the best-fit search asks for many sizes.
    std::unique_ptr<TTF_Font, FontClose> font;
    int fontSize = 0;
    std::string scratch;  // SDL_ttf wants terminated text
    bool reportedFailure = false;

    const std::shared_ptr<const AssetBytes>& Bytes(const FontFile& file);
    TTF_Font* AtSize(const FontFile& file, int pixelSize);
    void ReportFailure(const FontFile& file, const char* why);
};

void FontSet::Faces::ReportFailure(const FontFile& file, const char* why) {
    if (!reportedFailure) {
        Log::Errorf("[FontSet] can't open {}: {}", file.path.string(), why);
        reportedFailure = true;
    }
}

const std::shared_ptr<const AssetBytes>& FontSet::Faces::Bytes(const FontFile& file) {
    if (!read && !file.path.empty()) {
        read = true;
        if (auto loaded = AssetSource::Current().Read(file.path.string())) {
            bytes = std::make_shared<const AssetBytes>(std::move(*loaded));
        }
    }
    return bytes;
}

TTF_Font* FontSet::Faces::AtSize(const FontFile& file, int pixelSize) {
    if (!library.Ready() || file.path.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (font) {
        if (fontSize != pixelSize) {
            if (TTF_SetFontSize(font.get(), pixelSize) != 0) {
                ReportFailure(file, TTF_GetError());
                return nullptr;
            }
            fontSize = pixelSize;
        }
        return font.get();
    }
    // A font of the device is read from its file as the face needs it (megabytes for a Chinese
    // font stay on disk); one of the game's assets comes through the asset source, in memory.
    SDL_RWops* stream = nullptr;
    if (file.path.is_absolute()) {
        stream = SDL_RWFromFile(file.path.c_str(), "rb");
    } else if (Bytes(file)) {
        stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    }
    if (!stream) {
        ReportFailure(file, "the file cannot be read");
        return nullptr;
    }
    TTF_Font* opened = TTF_OpenFontIndexRW(stream, 1, pixelSize, file.faceIndex);
    if (!opened) {
        ReportFailure(file, TTF_GetError());
        return nullptr;
    }
    font.reset(opened);
    fontSize = pixelSize;
    return opened;
}

FontSet::FontSet(FontFile file) : file_(std::move(file)), faces_(std::make_unique<Faces>()) {}

FontSet::~FontSet() = default;

FontSet& FontSet::Game() {
    static FontSet game(FontLocator::GameFont().value_or(FontFile{}));
    return game;
}

float FontSet::MeasureWidth(std::string_view utf8, int pixelSize) {
    TTF_Font* font = faces_->AtSize(file_, pixelSize);
    if (!font || utf8.empty()) {
        return 0.0f;
    }
    faces_->scratch.assign(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, faces_->scratch.c_str(), &width, &height) != 0) {
        return 0.0f;
    }
    return static_cast<float>(width);
}

float FontSet::LineHeight(int pixelSize) {
    TTF_Font* font = faces_->AtSize(file_, pixelSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

bool FontSet::HasGlyph(char32_t codePoint, int pixelSize) {
    TTF_Font* font = faces_->AtSize(file_, pixelSize);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

bool FontSet::Usable() {
    return faces_->AtSize(file_, 16) != nullptr;
}

std::shared_ptr<const AssetBytes> FontSet::FileBytes() {
    return faces_->Bytes(file_);
}

std::optional<PixelImage> FontSet::DrawBlock(const TextBlock& block, TextAlignment alignment, int pixelSize) {
    TTF_Font* font = faces_->AtSize(file_, pixelSize);
    if (!font) {
        return std::nullopt;
    }
    const int width = static_cast<int>(std::ceil(block.Width()));
    const int lineStep = static_cast<int>(block.lineHeight);
    // The last line needs the face's whole height, which can be more than a line's step.
    const int lastLine = std::max(lineStep, TTF_FontHeight(font));
    const int height = lineStep * (static_cast<int>(block.lines.size()) - 1) + lastLine;
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    PixelImage pixels(width, height, PixelFormat::Argb8888);
    SurfaceHandle canvas = SurfaceOver(pixels);
    if (!canvas) {
        return std::nullopt;
    }
    // Transparent white underneath: blending white glyph edges onto it keeps them white, only
    // their alpha fades, which is what colour modulation expects.
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        if (block.lines[i].empty()) {
            continue;
        }
        SurfaceHandle line{TTF_RenderUTF8_Blended(font, block.lines[i].c_str(), white)};
        if (!line) {
            continue;
        }
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{
            static_cast<int>(std::lround(LineOffsetInBlock(alignment, block.Width(), block.lineWidths[i]))),
            lineStep * static_cast<int>(i), line->w, line->h};
        SDL_BlitSurface(line.get(), nullptr, canvas.get(), &at);
    }
    return pixels;
}

}  // namespace engine

#pragma once

#include "platform/base/AssetSource.h"
#include "platform/render/Pixels.h"
#include "platform/ui/FontLocator.h"
#include "platform/ui/TextLayout.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

// One font face opened at every pixel size asked for, each size opened once, from the font's
// bytes read through the asset source. Drawn by the text back-end (sdl/FontSet.cpp).
class FontSet {
public:
    explicit FontSet(FontFile file);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The class-wide set of the game's Chinese-capable font.
    static FontSet& Game();

    // Sizes are clamped to 1..kMaxPixelSize. A font that cannot be read measures everything as 0.
    float MeasureWidth(std::string_view utf8, int pixelSize);
    float LineHeight(int pixelSize);
    bool HasGlyph(char32_t codePoint, int pixelSize);
    bool Usable();

    // The laid-out block (made at `pixelSize`) drawn in white on transparent white, each line
    // placed by the alignment's horizontal side: colour and fades are applied when it is drawn.
    // Nothing for an empty block or a font that cannot be read.
    std::optional<PixelImage> DrawBlock(const TextBlock& block, TextAlignment alignment, int pixelSize);

    // The font file as read, shared with whoever draws with the same font another way (the debug
    // console's atlas); nothing when it cannot be read.
    std::shared_ptr<const AssetBytes> FileBytes();

    static constexpr int kMaxPixelSize = 512;

private:
    struct Faces;

    FontFile file_;
    std::unique_ptr<Faces> faces_;
};

}  // namespace engine

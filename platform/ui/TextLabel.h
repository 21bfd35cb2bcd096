#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {

// Text in the game's font, laid out in the object's rectangle. Sizes are in layout units and
// drawn at the window's pixel size, so text stays sharp at any window size. Does not catch the
// pointer by default (a button's caption leaves the press to the button).
class TextLabel : public Graphic {
public:
    TextLabel() : Graphic(false) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    // Breaks lines at the rectangle's width.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // Shrinks the text (down to MinFontSize, up to FontSize) until it fits the rectangle.
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool value) { bestFit_ = value; }
    float MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(float size) { minFontSize_ = size; }

    // The size the text is drawn at in a rectangle of `box` layout units at `pixelsPerUnit`
    // (best fit applied), in pixels.
    int PixelSizeFor(glm::vec2 box, float pixelsPerUnit);

    void Paint(UiPainter& painter, const UiBranch& branch) override;

private:
    std::string text_;
    float fontSize_ = 24.0f;
    float minFontSize_ = 10.0f;
    TextAlignment alignment_ = TextAlignment::Center;
    bool wrap_ = true;
    bool bestFit_ = false;

    // The last best fit, redone only when what it depends on changes.
    struct FitMemo {
        std::string text;
        glm::ivec2 boxPixels{0, 0};
        int minPixels = 0;
        int maxPixels = 0;
        bool wrap = false;
        int result = 0;
    };
    FitMemo fit_;
};

}  // namespace engine

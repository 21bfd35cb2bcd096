#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct UiBranch;

// Room kept free inside a label's rectangle, in layout units: a caption on a pill stays clear of
// the pill's round ends.
struct TextPadding {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    friend bool operator==(const TextPadding&, const TextPadding&) = default;
};

// How a label's text sits in its box (the rectangle inside the padding), in pixels at the
// canvas's scale, at the font size the label draws it.
struct TextFit {
    glm::vec2 box{0.0f, 0.0f};
    glm::vec2 text{0.0f, 0.0f};
    int pixelSize = 0;

    bool Fits() const { return text.x <= box.x && text.y <= box.y; }
};

// Text in the game's font, laid out in the object's rectangle. Sizes are in layout units and
// drawn at the window's pixel size, so text stays sharp at any window size. Does not catch the
// pointer by default (a button's caption leaves the press to the button).
//
// A label shows either literal text (a number, a clock) or a term of the localization table:
// then its text is the term's translation with the numbered places filled from the arguments,
// made again whenever the language changes, so no page has to re-apply its captions.
class TextLabel : public Graphic {
public:
    TextLabel() : Graphic(false) {}

    const std::string& Text() const;
    // Literal text; the label lets go of its term.
    void SetText(std::string text);

    // Shows `term` in the current language, "{0}" filled from args[0] and so on.
    void SetTerm(std::string term, std::vector<std::string> args = {});
    // The term shown, or "" for literal text.
    const std::string& Term() const { return term_; }
    const std::vector<std::string>& TermArgs() const { return termArgs_; }

    // The label shows personal data (a typed real name): lists of on-screen texts mask it.
    bool Personal() const { return personal_; }
    void SetPersonal(bool personal) { personal_ = personal; }

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    // Breaks lines at the box's width.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // Shrinks the text (down to MinFontSize, up to FontSize) until it fits the box.
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool value) { bestFit_ = value; }
    float MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(float size) { minFontSize_ = size; }
    const TextPadding& Padding() const { return padding_; }
    void SetPadding(const TextPadding& padding) { padding_ = padding; }

    // The box the text is laid out in, for a rectangle of `rectSize` layout units.
    glm::vec2 BoxFor(glm::vec2 rectSize) const;
    // The size the text is drawn at in a rectangle of `rectSize` layout units at `pixelsPerUnit`
    // (padding and best fit applied), in pixels.
    int PixelSizeFor(glm::vec2 rectSize, float pixelsPerUnit);
    // Whether the text, drawn as Paint draws it, fits inside its box.
    TextFit FitIn(glm::vec2 rectSize, float pixelsPerUnit);
    TextFit FitIn(const UiBranch& branch);
    // Whether the label puts anything on screen in that branch (some text, not fully faded).
    bool ShowsIn(const UiBranch& branch) const;

    void Paint(UiPainter& painter, const UiBranch& branch) override;

private:
    TextBlock LayOutAt(int pixelSize, glm::vec2 boxPixels) const;

    // Made from the term on demand; mutable because reading the text is what refreshes it.
    mutable std::string text_;
    mutable std::uint64_t localizedAt_ = 0;
    std::string term_;
    std::vector<std::string> termArgs_;

    float fontSize_ = 24.0f;
    float minFontSize_ = 10.0f;
    TextAlignment alignment_ = TextAlignment::Center;
    bool wrap_ = true;
    bool bestFit_ = false;
    bool personal_ = false;
    TextPadding padding_;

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

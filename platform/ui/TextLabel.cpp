/*
 * Draws a label's text and answers how large it will be. Text() is the single source of the string
 * and refreshes a localized one when the language revision moves, so the other methods go through
 * it instead of reading text_. PixelSizeFor picks the font size, and both FitIn and Paint use it,
 * which keeps the measured size in step with the drawn one. Layout happens in whole pixels at the
 * canvas's scale; Paint applies the scales of the branch afterwards.
 */
#include "platform/ui/TextLabel.h"

#include "platform/loc/Loc.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiTree.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

glm::ivec2 BoxPixels(glm::vec2 box, float pixelsPerUnit) {
    return {static_cast<int>(std::floor(box.x * pixelsPerUnit)),
            static_cast<int>(std::floor(box.y * pixelsPerUnit))};
}

}  // namespace

const std::string& TextLabel::Text() const {
    // Literal text has an empty term and is never replaced here.
    if (!term_.empty() && localizedAt_ != Loc::Revision()) {
        text_ = Loc::Format(term_, termArgs_);
        localizedAt_ = Loc::Revision();
    }
    return text_;
}

void TextLabel::SetText(std::string text) {
    // Without dropping the term, the next language change would overwrite the literal text.
    term_.clear();
    termArgs_.clear();
    text_ = std::move(text);
}

void TextLabel::SetTerm(std::string term, std::vector<std::string> args) {
    // A countdown sets its term every frame: an unchanged one is left as it is.
    if (!term.empty() && term == term_ && args == termArgs_ && localizedAt_ == Loc::Revision()) {
        return;
    }
    // Also reached by an unchanged term after a language change, because its revision no longer
    // matches.
    term_ = std::move(term);
    termArgs_ = std::move(args);
    text_ = term_.empty() ? std::string() : Loc::Format(term_, termArgs_);
    localizedAt_ = Loc::Revision();
}

// Padding larger than the rectangle gives an empty box, not a negative one.
glm::vec2 TextLabel::BoxFor(glm::vec2 rectSize) const {
    return glm::max(rectSize - glm::vec2(padding_.left + padding_.right, padding_.bottom + padding_.top),
                    glm::vec2(0.0f));
}

TextBlock TextLabel::LayOutAt(int pixelSize, glm::vec2 boxPixels) const {
    FontSet& fonts = FontSet::Game();
    // A width of 0 tells LayOutText to break only at newlines.
    return LayOutText(Text(), wrap_ ? boxPixels.x : 0.0f, fonts.LineHeight(pixelSize),
                      [&](std::string_view run) { return fonts.MeasureWidth(run, pixelSize); });
}

int TextLabel::PixelSizeFor(glm::vec2 rectSize, float pixelsPerUnit) {
    // A font size of 24 at 1.5 pixels per unit gives 36. The floor of 1 keeps tiny scales from
    // asking for size 0.
    const int maxPixels = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
    const std::string& text = Text();
    if (!bestFit_ || text.empty()) {
        return maxPixels;
    }
    // Capped at maxPixels, so a minimum above the font size can't turn the search range around.
    const int minPixels =
        std::clamp(static_cast<int>(std::lround(minFontSize_ * pixelsPerUnit)), 1, maxPixels);
    const glm::ivec2 boxPixels = BoxPixels(BoxFor(rectSize), pixelsPerUnit);
    // A result of 0 means nothing is remembered yet, as a real fit is at least 1. Changes of font
    // size, padding or scale need no explicit reset: they show up in the compared pixel values.
    if (fit_.result != 0 && fit_.text == text && fit_.boxPixels == boxPixels && fit_.minPixels == minPixels &&
        fit_.maxPixels == maxPixels && fit_.wrap == wrap_) {
        return fit_.result;
    }
    const int result = BestFitSize(glm::vec2(boxPixels), minPixels, maxPixels, wrap_,
                                   [&](int size, float) { return LayOutAt(size, glm::vec2(boxPixels)); });
    fit_ = FitMemo{text, boxPixels, minPixels, maxPixels, wrap_, result};
    return result;
}

TextFit TextLabel::FitIn(glm::vec2 rectSize, float pixelsPerUnit) {
    TextFit fit;
    fit.box = glm::vec2(BoxPixels(BoxFor(rectSize), pixelsPerUnit));
    fit.pixelSize = PixelSizeFor(rectSize, pixelsPerUnit);
    // Laying out empty text would still give one line's height, so its size is left at zero.
    if (!Text().empty()) {
        const TextBlock block = LayOutAt(fit.pixelSize, fit.box);
        fit.text = {block.Width(), block.Height()};
    }
    return fit;
}

TextFit TextLabel::FitIn(const UiBranch& branch) {
    return FitIn(branch.localRect.size, branch.CanvasPixelsPerUnit());
}

bool TextLabel::ShowsIn(const UiBranch& branch) const {
    return !Text().empty() && DrawnColor(branch).a > 0.0f;
}

void TextLabel::Paint(UiPainter& painter, const UiBranch& branch) {
    if (!ShowsIn(branch)) {
        return;
    }
    // Rendered at the canvas's scale; the scales of the objects above (a page popping open)
    // stretch the finished texture instead of rendering new text every frame of the animation.
    const float pixelsPerUnit = branch.CanvasPixelsPerUnit();
    const glm::vec2 box = BoxFor(branch.localRect.size);
    TextRequest request;
    request.text = Text();
    request.pixelSize = PixelSizeFor(branch.localRect.size, pixelsPerUnit);
    // 0 is the value for unwrapped text, so a very narrow wrapped label asks for at least 1.
    request.wrapWidth = wrap_ ? std::max(1, BoxPixels(box, pixelsPerUnit).x) : 0;
    request.alignment = alignment_;
    const TextTexture* texture = painter.Resources().Texts().Get(request);
    if (!texture) {
        return;
    }
    // The layout rectangle's min is its left and bottom corner, so those two paddings move it.
    const UiRect padded{branch.localRect.min + glm::vec2(padding_.left, padding_.bottom), box};
    const UiRect rect = branch.toScreen.ToScreen(branch.toCanvas.Apply(padded));
    // The texture already includes the canvas's scale; only the scale of the branch is still to be
    // applied.
    const glm::vec2 shown = texture->size * branch.toCanvas.scale;
    // The room left over is shared out by side: of 40 spare pixels, left alignment puts 0 before
    // the text, centre 20 and right 40. Negative slack lets centred text overflow evenly on both
    // sides.
    const glm::vec2 slack = rect.size - shown;
    // Screen y runs down: "top" is the rectangle's min.
    const glm::vec2 at =
        rect.min + glm::vec2(slack.x * 0.5f * static_cast<float>(HorizontalSide(alignment_) + 1),
                             slack.y * 0.5f * static_cast<float>(VerticalSide(alignment_) + 1));
    // Only the position is rounded to whole pixels; rounding the size too would distort the
    // texture.
    const SpriteQuad quad{UiRect{{0.0f, 0.0f}, texture->size}, UiRect{glm::round(at), shown}};
    painter.DrawQuads(texture->texture.get(), std::span<const SpriteQuad>(&quad, 1), DrawnColor(branch));
}

}  // namespace engine

#include "platform/ui/TextLabel.h"

#include "platform/ui/FontSet.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiTree.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {

int TextLabel::PixelSizeFor(glm::vec2 box, float pixelsPerUnit) {
    const int maxPixels = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
    if (!bestFit_ || text_.empty()) {
        return maxPixels;
    }
    const int minPixels =
        std::clamp(static_cast<int>(std::lround(minFontSize_ * pixelsPerUnit)), 1, maxPixels);
    const glm::ivec2 boxPixels(static_cast<int>(std::floor(box.x * pixelsPerUnit)),
                               static_cast<int>(std::floor(box.y * pixelsPerUnit)));
    if (fit_.result != 0 && fit_.text == text_ && fit_.boxPixels == boxPixels &&
        fit_.minPixels == minPixels && fit_.maxPixels == maxPixels && fit_.wrap == wrap_) {
        return fit_.result;
    }
    FontSet& fonts = FontSet::Game();
    const int result =
        BestFitSize(glm::vec2(boxPixels), minPixels, maxPixels, wrap_, [&](int size, float maxWidth) {
            return LayOutText(text_, maxWidth, fonts.LineHeight(size),
                              [&](std::string_view run) { return fonts.MeasureWidth(run, size); });
        });
    fit_ = FitMemo{text_, boxPixels, minPixels, maxPixels, wrap_, result};
    return result;
}

void TextLabel::Paint(UiPainter& painter, const UiBranch& branch) {
    const Color color = DrawnColor(branch);
    if (text_.empty() || color.a <= 0.0f) {
        return;
    }
    // Rendered at the canvas's scale; the scales of the objects above (a page popping open)
    // stretch the finished texture instead of rendering new text every frame of the animation.
    const float pixelsPerUnit = branch.CanvasPixelsPerUnit();
    const glm::vec2 box = branch.localRect.size;
    TextRequest request;
    request.text = text_;
    request.pixelSize = PixelSizeFor(box, pixelsPerUnit);
    request.wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::floor(box.x * pixelsPerUnit))) : 0;
    request.alignment = alignment_;
    const TextTexture* texture = painter.Resources().Texts().Get(request);
    if (!texture) {
        return;
    }
    const UiRect rect = branch.ScreenRect();
    const glm::vec2 shown = texture->size * branch.toCanvas.scale;
    const glm::vec2 slack = rect.size - shown;
    // Screen y runs down: "top" is the rectangle's min.
    const glm::vec2 at =
        rect.min + glm::vec2(slack.x * 0.5f * static_cast<float>(HorizontalSide(alignment_) + 1),
                             slack.y * 0.5f * static_cast<float>(VerticalSide(alignment_) + 1));
    const SpriteQuad quad{UiRect{{0.0f, 0.0f}, texture->size}, UiRect{glm::round(at), shown}};
    painter.DrawQuads(texture->texture.get(), texture->size, std::span<const SpriteQuad>(&quad, 1), color);
}

}  // namespace engine

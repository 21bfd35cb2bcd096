#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a block of text sits in its rectangle; also how its lines align with each other.
enum class TextAlignment : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

std::optional<TextAlignment> TextAlignmentFromName(std::string_view name);
std::string_view TextAlignmentName(TextAlignment alignment);

// -1, 0 or +1: left/top, centre/middle, right/bottom.
int HorizontalSide(TextAlignment alignment);
int VerticalSide(TextAlignment alignment);

// Width in pixels of a run of UTF-8 text at the font size being laid out.
using MeasureText = std::function<float(std::string_view)>;

struct TextBlock {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;
    float lineHeight = 0.0f;

    float Width() const;
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Breaks `text` into lines no wider than `maxWidth` (0 or less: only at '\n'). Latin words break
// at spaces; Chinese text may break between any two characters, except that closing punctuation
// (，。！？ and friends) stays with the character before it. A word wider than the line is cut
// between characters.
TextBlock LayOutText(std::string_view text, float maxWidth, float lineHeight, const MeasureText& measure);

// The largest size in [minSize, maxSize] at which `text`, wrapped (or not) to the box's width,
// fits in the box; minSize when none does. `layoutAt` lays the text out at a size.
int BestFitSize(glm::vec2 box, int minSize, int maxSize, bool wrap,
                const std::function<TextBlock(int size, float maxWidth)>& layoutAt);

// Offset of a line inside a block of `blockWidth`, by the alignment's horizontal side.
float LineOffsetInBlock(TextAlignment alignment, float blockWidth, float lineWidth);

// Decodes the UTF-8 sequence at `text[offset]`; returns the code point and advances `offset`.
// Malformed bytes decode as U+FFFD, one byte at a time.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
// The offset of the code point before `offset` (0 when at the start).
std::size_t PreviousCodePointStart(std::string_view text, std::size_t offset);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine

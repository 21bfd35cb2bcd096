/*
 * Breaks UTF-8 text into lines, searches for the largest font size that fits a box, and holds the
 * alignment and UTF-8 helpers this needs. LayOutText has SplitIntoPieces cut the text into
 * unbreakable pieces, fills lines with them greedily, and passes a piece too wide for a line to
 * AppendCutPiece. Fonts stay outside: widths come from the caller's measure function, and
 * BestFitSize sees only the blocks its callback returns. Nothing here keeps state between calls.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Indexed by the enum's value, so the order must match TextAlignment.
constexpr std::array<std::string_view, 9> kAlignmentNames{
    "topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight",
};

// Characters in these ranges allow a line break on either side without a space.
bool IsWideScript(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

bool IsClosingPunctuation(char32_t c) {
    switch (c) {
        case U'，':
        case U'。':
        case U'！':
        case U'？':
        case U'、':
        case U'；':
        case U'：':
        case U'）':
        case U'」':
        case U'』':
        case U'》':
        case U'〉':
        case U'”':
        case U'’':
        case U'…':
        case U'～':
        case U',':
        case U'.':
        case U'!':
        case U'?':
        case U';':
        case U':':
        case U')':
            return true;
        default:
            return false;
    }
}

// Pieces that must stay on one line: a word with its trailing spaces, or one wide character
// with any closing punctuation after it.
struct Piece {
    std::string_view text;
    std::string_view trimmed;  // without trailing spaces, what counts at a line's end
    bool hardBreakAfter = false;
};

// Where a line may break between two neighbouring code points.
bool MayBreakBetween(char32_t previous, char32_t next) {
    // Tested first, because full-width marks such as U'，' also count as wide and would otherwise
    // be allowed to start a line.
    if (IsClosingPunctuation(next)) {
        return false;
    }
    // In a run of spaces only the last one allows a break, so the whole run stays with the word
    // before it.
    return (previous == U' ' && next != U' ') || IsWideScript(next) || IsWideScript(previous);
}

// "Hi 你好。" becomes "Hi ", "你" and "好。". The pieces are views into `text`, which must outlive them.
std::vector<Piece> SplitIntoPieces(std::string_view text) {
    std::vector<Piece> pieces;
    std::size_t start = 0;
    auto close = [&](std::size_t end, bool hardBreak) {
        std::string_view piece = text.substr(start, end - start);
        std::string_view trimmed = piece;
        while (!trimmed.empty() && trimmed.back() == ' ') {
            trimmed.remove_suffix(1);
        }
        pieces.push_back(Piece{piece, trimmed, hardBreak});
    };
    std::size_t offset = 0;
    char32_t previous = U'\0';
    while (offset < text.size()) {
        const std::size_t at = offset;
        const char32_t c = NextCodePoint(text, offset);
        if (c == U'\n') {
            close(at, true);
            start = offset;  // the newline itself is not drawn
            // Forgets the character before the newline, so it can't influence breaks on the next
            // line.
            previous = U'\0';
            continue;
        }
        if (at > start && MayBreakBetween(previous, c)) {
            close(at, false);
            start = at;
        }
        previous = c;
    }
    // Runs even when nothing is left, so empty text gives one empty piece and "a\n" gives "a" and
    // an empty one.
    close(text.size(), false);
    return pieces;
}

// Cuts a piece that alone is wider than the line between code points.
void AppendCutPiece(std::string_view piece, float maxWidth, const MeasureText& measure, TextBlock& block,
                    std::string& line) {
    std::size_t offset = 0;
    while (offset < piece.size()) {
        std::size_t end = offset;
        NextCodePoint(piece, end);
        std::string candidate = line;
        candidate.append(piece.substr(offset, end - offset));
        // A code point that doesn't fit ends the line and is tried again on an empty one, as
        // offset has not moved. There it is accepted at any width, which guarantees progress when
        // even one character is too wide.
        if (!line.empty() && measure(candidate) > maxWidth) {
            block.lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        line = std::move(candidate);
        offset = end;
    }
}

}  // namespace

std::optional<TextAlignment> TextAlignmentFromName(std::string_view name) {
    for (std::size_t i = 0; i < kAlignmentNames.size(); ++i) {
        if (kAlignmentNames[i] == name) {
            return static_cast<TextAlignment>(i);
        }
    }
    return std::nullopt;
}

std::string_view TextAlignmentName(TextAlignment alignment) {
    return kAlignmentNames[static_cast<std::size_t>(alignment)];
}

// The enum is laid out in rows of three, so the remainder is the column and the quotient the row:
// BottomLeft is 6, giving 6 % 3 - 1 = -1 here and 6 / 3 - 1 = 1 in VerticalSide.
int HorizontalSide(TextAlignment alignment) {
    return static_cast<int>(alignment) % 3 - 1;
}
int VerticalSide(TextAlignment alignment) {
    return static_cast<int>(alignment) / 3 - 1;
}

float TextBlock::Width() const {
    float widest = 0.0f;
    for (float width : lineWidths) {
        widest = std::max(widest, width);
    }
    return widest;
}

// With one pixel per character and a width of 5, "ab cd ef" becomes "ab cd" and "ef". The space
// after "cd" is ignored when measuring and removed when the line wraps.
TextBlock LayOutText(std::string_view text, float maxWidth, float lineHeight, const MeasureText& measure) {
    TextBlock block;
    block.lineHeight = lineHeight;
    const bool wrap = maxWidth > 0.0f;
    std::string line;
    for (const Piece& piece : SplitIntoPieces(text)) {
        if (wrap) {
            std::string withPiece = line;
            withPiece.append(piece.trimmed);
            // The joined line is measured as a whole instead of adding up piece widths, so spacing
            // that depends on neighbouring characters is counted.
            if (measure(withPiece) > maxWidth) {
                if (!line.empty()) {
                    while (!line.empty() && line.back() == ' ') {
                        line.pop_back();
                    }
                    block.lines.push_back(std::move(line));
                    line.clear();
                }
                if (measure(piece.trimmed) > maxWidth) {
                    // The line is empty at this point. What remains of the cut piece stays in it,
                    // so later pieces can follow on the same line.
                    AppendCutPiece(piece.text, maxWidth, measure, block, line);
                } else {
                    line.append(piece.text);
                }
            } else {
                line.append(piece.text);
            }
        } else {
            line.append(piece.text);
        }
        // Ends the line even if it is empty, which keeps blank lines: "a\n\nb" gives three lines.
        if (piece.hardBreakAfter) {
            block.lines.push_back(std::move(line));
            line.clear();
        }
    }
    while (wrap && !line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    // Added even when empty, so a block has at least one line and empty text is one line high.
    block.lines.push_back(std::move(line));
    block.lineWidths.reserve(block.lines.size());
    for (const std::string& each : block.lines) {
        block.lineWidths.push_back(each.empty() ? 0.0f : measure(each));
    }
    return block;
}

int BestFitSize(glm::vec2 box, int minSize, int maxSize, bool wrap,
                const std::function<TextBlock(int size, float maxWidth)>& layoutAt) {
    auto fits = [&](int size) {
        const TextBlock block = layoutAt(size, wrap ? box.x : 0.0f);
        return block.Width() <= box.x && block.Height() <= box.y;
    };
    // Text grows with its size, so the sizes that fit form a prefix: search for its end.
    int low = minSize;
    int high = maxSize;
    // Past this test `low` is a size that fits, and the loop keeps it so.
    if (high < low || !fits(low)) {
        return minSize;
    }
    while (low < high) {
        // Rounds up: with low 10 and high 11 it tries 11. Rounding down would try 10 again and
        // never end.
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

float LineOffsetInBlock(TextAlignment alignment, float blockWidth, float lineWidth) {
    // For a block of 100 and a line of 60, the offset is 0, 20 or 40 for left, centre and right.
    return (blockWidth - lineWidth) * 0.5f * static_cast<float>(HorizontalSide(alignment) + 1);
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    constexpr char32_t kReplacement = U'\uFFFD';
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads without a check, so `offset` must be less than the text's size.
    const unsigned char lead = byte(offset);
    std::size_t length = 1;
    char32_t value = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        ++offset;
        return kReplacement;
    }
    // A sequence cut off by the end of the text uses up only its first byte; the bytes after it
    // are decoded on their own.
    if (offset + length > text.size()) {
        ++offset;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E4 BD A0 gives 4, then 0x13D, then 0x4F60.
        value = (value << 6) | (next & 0x3F);
    }
    offset += length;
    return value;
}

std::size_t PreviousCodePointStart(std::string_view text, std::size_t offset) {
    if (offset == 0) {
        return 0;
    }
    std::size_t start = offset - 1;
    // Steps back over continuation bytes, at most four bytes in all, the longest sequence
    // NextCodePoint reads. Malformed text therefore can't send it far back.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && offset - start < 4) {
        --start;
    }
    return start;
}

// The reverse of NextCodePoint: the lead byte takes the top bits and each later byte six more, so
// 0x4F60 is written as E4 BD A0.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace engine

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/TextLayout.h"

#include <string>

namespace {

using engine::TextBlock;
using testing::ElementsAre;

// Every character 10 pixels wide, so widths read as character counts.
float TenPerCharacter(std::string_view text) {
    float width = 0.0f;
    // NextCodePoint moves the offset past the character it reads, so a three-byte Chinese
    // character adds 10 pixels, not 30.
    for (std::size_t offset = 0; offset < text.size();) {
        engine::NextCodePoint(text, offset);
        width += 10.0f;
    }
    return width;
}

TextBlock Lay(std::string_view text, float maxWidth) {
    return engine::LayOutText(text, maxWidth, 12.0f, TenPerCharacter);
}

TEST(TextLayout, WrapsLatinTextAtSpaces) {
    // "bottles to" is exactly 100 pixels, so a line may fill the whole width. The space at a break
    // belongs to neither line.
    EXPECT_THAT(Lay("tap two bottles to pour", 100.0f).lines, ElementsAre("tap two", "bottles to", "pour"));
    // Without a width only explicit breaks count.
    EXPECT_THAT(Lay("tap two bottles to pour", 0.0f).lines, ElementsAre("tap two bottles to pour"));
}

TEST(TextLayout, WrapsChineseBetweenAnyCharactersButKeepsClosingPunctuation) {
    EXPECT_THAT(Lay("根据国家要求您的实名信息", 50.0f).lines,
                ElementsAre("根据国家要", "求您的实名", "信息"));
    // "，" may not start a line: it goes with the character before it, which moves down too.
    EXPECT_THAT(Lay("一二三四，五六", 40.0f).lines, ElementsAre("一二三", "四，五六"));
}

TEST(TextLayout, MixedScriptsAndExplicitBreaks) {
    // "Level 12" fills the 80 pixels, and a line may break between a digit and a Chinese character
    // without a space.
    EXPECT_THAT(Lay("Level 12关卡\n下一关", 80.0f).lines, ElementsAre("Level 12", "关卡", "下一关"));
    // Two breaks in a row give an empty line, and so does a break at the very end.
    EXPECT_THAT(Lay("a\n\nb\n", 0.0f).lines, ElementsAre("a", "", "b", ""));
}

TEST(TextLayout, CutsAWordLongerThanTheLine) {
    // The rest of a cut word stays open for more text, but "ame ok" would need 60 pixels, so "ok"
    // moves down.
    EXPECT_THAT(Lay("watersortgame ok", 50.0f).lines, ElementsAre("water", "sortg", "ame", "ok"));
}

TEST(TextLayout, BlockMeasuresItsWidestLine) {
    const TextBlock block = Lay("tap two bottles to pour", 100.0f);
    EXPECT_FLOAT_EQ(block.Width(), 100.0f);
    // Three lines of 12 pixels each.
    EXPECT_FLOAT_EQ(block.Height(), 36.0f);
    // The free 60 pixels are halved for centred text, all put before right-aligned text, and left
    // after left-aligned text.
    EXPECT_FLOAT_EQ(engine::LineOffsetInBlock(engine::TextAlignment::Center, 100.0f, 40.0f), 30.0f);
    EXPECT_FLOAT_EQ(engine::LineOffsetInBlock(engine::TextAlignment::BottomRight, 100.0f, 40.0f), 60.0f);
    EXPECT_FLOAT_EQ(engine::LineOffsetInBlock(engine::TextAlignment::TopLeft, 100.0f, 40.0f), 0.0f);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    // At size s each character is s pixels wide and lines are s high.
    auto layoutAt = [](const std::string& text) {
        // The text is bound first; the function returned is the one called with each size tried.
        return [text](int size, float maxWidth) {
            return engine::LayOutText(text, maxWidth, static_cast<float>(size), [size](std::string_view run) {
                return TenPerCharacter(run) / 10.0f * static_cast<float>(size);
            });
        };
    };
    // 10 characters on one line in a 200 x 100 box: 20 is the largest.
    EXPECT_EQ(engine::BestFitSize({200, 100}, 8, 40, false, layoutAt("0123456789")), 20);
    // Wrapped into lines, "1234 5678" fits as two lines of 4 at 25 in 100 x 50.
    EXPECT_EQ(engine::BestFitSize({100, 50}, 8, 40, true, layoutAt("1234 5678")), 25);
    // Nothing fits: the minimum.
    EXPECT_EQ(engine::BestFitSize({10, 10}, 8, 40, false, layoutAt("0123456789")), 8);
}

TEST(TextLayout, AlignmentNamesAndSides) {
    EXPECT_EQ(engine::TextAlignmentFromName("bottomRight"), engine::TextAlignment::BottomRight);
    EXPECT_EQ(engine::TextAlignmentName(engine::TextAlignment::Top), "top");
    EXPECT_FALSE(engine::TextAlignmentFromName("middle").has_value());
    EXPECT_EQ(engine::HorizontalSide(engine::TextAlignment::TopLeft), -1);
    EXPECT_EQ(engine::VerticalSide(engine::TextAlignment::TopLeft), -1);
    EXPECT_EQ(engine::HorizontalSide(engine::TextAlignment::Right), 1);
    // A name with one side only is centred on the other axis, which reads as 0.
    EXPECT_EQ(engine::VerticalSide(engine::TextAlignment::Right), 0);
}

TEST(Utf8, DecodesAndStepsBackOverCharacters) {
    const std::string text = "a关😀";
    std::size_t offset = 0;
    EXPECT_EQ(engine::NextCodePoint(text, offset), U'a');
    EXPECT_EQ(engine::NextCodePoint(text, offset), U'关');
    EXPECT_EQ(engine::NextCodePoint(text, offset), U'😀');
    EXPECT_EQ(offset, text.size());
    // The characters take 1, 3 and 4 bytes, so they start at 0, 1 and 4 and the text ends at 8.
    EXPECT_EQ(engine::PreviousCodePointStart(text, text.size()), 4u);
    EXPECT_EQ(engine::PreviousCodePointStart(text, 4), 1u);
    EXPECT_EQ(engine::PreviousCodePointStart(text, 1), 0u);
    std::string encoded;
    for (char32_t c : {U'a', U'关', U'😀'}) {
        engine::AppendUtf8(encoded, c);
    }
    EXPECT_EQ(encoded, text);
}

TEST(Utf8, MalformedBytesDecodeOneAtATime) {
    // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
    // \x85 escape.
    const std::string text =
        "\xE5\x85"
        "b\xFF";  // a cut-off three-byte sequence, then 'b', then a stray byte
    std::size_t offset = 0;
    EXPECT_EQ(engine::NextCodePoint(text, offset), U'\uFFFD');
    // Only the lead byte is consumed, so the byte after it is judged on its own and the intact 'b'
    // is not swallowed.
    EXPECT_EQ(offset, 1u);
    EXPECT_EQ(engine::NextCodePoint(text, offset), U'\uFFFD');
    EXPECT_EQ(engine::NextCodePoint(text, offset), U'b');
    EXPECT_EQ(engine::NextCodePoint(text, offset), U'\uFFFD');
    EXPECT_EQ(offset, text.size());
}

}  // namespace

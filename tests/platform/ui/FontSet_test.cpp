/*
 * Checks the look-up of the game's font, and measuring and drawing text with it. The installed
 * font is copied into in-memory assets, which count the reads while several sizes are opened; on a
 * device without such a font that test is skipped.
 */
#include "platform/ui/FontSet.h"

#include <gtest/gtest.h>

#include "tests/support/MemoryAssets.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// A font packaged with the game: read through the asset source, once, whatever sizes are opened.
// Started in the background or not, the game's font is the one the device's own look-up finds,
// and every caller gets the same answer.
TEST(FontLocator, TheGameFontLookedUpInTheBackgroundIsTheDevicesAnswer) {
    engine::FontLocator::LookUpGameFontInBackground();
    engine::FontLocator::LookUpGameFontInBackground();
    const auto direct = engine::FontLocator::FindForLanguage("zh-cn");
    const auto& game = engine::FontLocator::GameFont();
    ASSERT_EQ(game.has_value(), direct.has_value());
    // Both answers may be empty on a device without a matching font, and then there is nothing
    // more to compare.
    if (direct) {
        EXPECT_EQ(game->path, direct->path);
        EXPECT_EQ(game->faceIndex, direct->faceIndex);
    }
    // Compares addresses: each call must return the one stored object, not an equal copy.
    EXPECT_EQ(&engine::FontLocator::GameFont(), &game);
}

TEST(FontSet, OpensEverySizeFromOneReadOfTheFontsBytes) {
    const auto& installed = engine::FontLocator::GameFont();
    if (!installed) {
        GTEST_SKIP() << "no font that covers Chinese is installed";
    }
    std::ifstream file(installed->path, std::ios::binary);
    engine::AssetBytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Taken before the bytes are moved into the assets.
    const std::size_t size = bytes.size();
    testsupport::InstalledMemoryAssets assets;
    assets->Put("Fonts/Game.ttc", std::move(bytes));

    engine::FontSet fonts(engine::FontFile{"Fonts/Game.ttc", installed->faceIndex});
    EXPECT_TRUE(fonts.HasGlyph(U'水', 24));
    EXPECT_GT(fonts.MeasureWidth("水排序", 24), fonts.MeasureWidth("水排序", 12));
    const engine::TextBlock block =
        engine::LayOutText("关卡 12", 0.0f, fonts.LineHeight(30),
                           [&](std::string_view run) { return fonts.MeasureWidth(run, 30); });
    const std::optional<engine::PixelImage> drawn = fonts.DrawBlock(block, engine::TextAlignment::Center, 30);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width, static_cast<int>(std::ceil(block.Width())));
    int ink = 0;
    // Four bytes a pixel; only alpha above 128 counts as ink, so faint edges are left out.
    for (std::size_t at = 0; at < drawn->bytes.size(); at += 4) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, drawn->bytes.data() + at, sizeof pixel);
        ink += (pixel >> 24) > 128 ? 1 : 0;  // Argb8888: alpha in the top byte
    }
    EXPECT_GT(ink, 100);
    // Sizes 12, 24 and 30 have been used by now, all from a single read.
    EXPECT_EQ(assets->ReadsOf("Fonts/Game.ttc"), 1);
    ASSERT_TRUE(fonts.FileBytes());
    EXPECT_EQ(fonts.FileBytes()->size(), size) << "the console's atlas shares the same bytes";

    engine::FontSet missing(engine::FontFile{"Fonts/Missing.ttf", 0});
    // A missing file leaves the set unusable but still callable: text measures 0 and nothing is
    // drawn, even for a block laid out with another font.
    EXPECT_FALSE(missing.Usable());
    EXPECT_EQ(missing.MeasureWidth("x", 20), 0.0f);
    EXPECT_FALSE(missing.DrawBlock(block, engine::TextAlignment::Center, 30));
}

}  // namespace

#include <gtest/gtest.h>

#include "platform/ui/SpriteSlicing.h"

#include <vector>

namespace {

using engine::SliceBorders;
using engine::SpriteQuad;
using engine::UiRect;

float TotalArea(const std::vector<SpriteQuad>& quads) {
    float area = 0.0f;
    for (const SpriteQuad& quad : quads) {
        area += quad.target.size.x * quad.target.size.y;
    }
    return area;
}

TEST(SlicedImage, CornersKeepTheirSizeAndTheCentreStretches) {
    // A 64x64 sprite with 16/8/12/4 borders (left, bottom, right, top) drawn at 2 pixels a sprite pixel.
    const SliceBorders borders{16, 8, 12, 4};
    for (const glm::vec2 size : {glm::vec2(300, 200), glm::vec2(1000, 90)}) {
        std::vector<SpriteQuad> quads;
        const UiRect target{{10, 20}, size};
        engine::AppendSlicedQuads(target, {64, 64}, borders, 2.0f, quads);
        ASSERT_EQ(quads.size(), 9u);
        // Row by row from the top: top-left, top, top-right, ...
        EXPECT_EQ(quads[0].source, (UiRect{{0, 0}, {16, 4}}));
        EXPECT_EQ(quads[0].target, (UiRect{{10, 20}, {32, 8}}));
        EXPECT_EQ(quads[8].source, (UiRect{{52, 56}, {12, 8}}));
        EXPECT_EQ(quads[8].target, (UiRect{{10 + size.x - 24, 20 + size.y - 16}, {24, 16}}));
        // The centre takes what the borders leave.
        EXPECT_EQ(quads[4].source, (UiRect{{16, 4}, {36, 52}}));
        EXPECT_EQ(quads[4].target, (UiRect{{42, 28}, {size.x - 56, size.y - 24}}));
        EXPECT_FLOAT_EQ(TotalArea(quads), size.x * size.y);
    }
}

TEST(SlicedImage, TooSmallForItsBordersShrinksThemInProportion) {
    std::vector<SpriteQuad> quads;
    // Left + right borders are 30 + 10 = 40 target pixels across a 20-pixel wide target.
    engine::AppendSlicedQuads(UiRect{{0, 0}, {20, 100}}, {64, 64}, SliceBorders{30, 0, 10, 0}, 1.0f, quads);
    ASSERT_EQ(quads.size(), 2u);  // no centre column, no top or bottom rows
    EXPECT_FLOAT_EQ(quads[0].target.size.x, 15.0f);
    EXPECT_FLOAT_EQ(quads[1].target.size.x, 5.0f);
    EXPECT_FLOAT_EQ(quads[1].target.min.x, 15.0f);
    EXPECT_EQ(quads[1].source, (UiRect{{54, 0}, {10, 64}}));
}

TEST(SlicedImage, NoBordersIsOneStretchedQuad) {
    std::vector<SpriteQuad> quads;
    engine::AppendSlicedQuads(UiRect{{5, 5}, {80, 40}}, {32, 16}, SliceBorders{}, 1.0f, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].source, (UiRect{{0, 0}, {32, 16}}));
    EXPECT_EQ(quads[0].target, (UiRect{{5, 5}, {80, 40}}));
}

TEST(TiledImage, RepeatsAtSpriteSizeAndCutsTheLastTiles) {
    std::vector<SpriteQuad> quads;
    // 16x16 sprite at 2x: 32-pixel tiles over 80x40 -> 3 columns (32, 32, 16) x 2 rows (32, 8).
    engine::AppendTiledQuads(UiRect{{0, 0}, {80, 40}}, {16, 16}, 2.0f, quads);
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads[0].target, (UiRect{{0, 0}, {32, 32}}));
    EXPECT_EQ(quads[2].target, (UiRect{{64, 0}, {16, 32}}));
    EXPECT_EQ(quads[2].source, (UiRect{{0, 0}, {8, 16}}));
    EXPECT_EQ(quads[5].target, (UiRect{{64, 32}, {16, 8}}));
    EXPECT_EQ(quads[5].source, (UiRect{{0, 0}, {8, 4}}));
    EXPECT_FLOAT_EQ(TotalArea(quads), 80.0f * 40.0f);
}

TEST(TiledImage, TinyTilesFallBackToStretching) {
    std::vector<SpriteQuad> quads;
    engine::AppendTiledQuads(UiRect{{0, 0}, {1000, 1000}}, {1, 1}, 1.0f, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].target, (UiRect{{0, 0}, {1000, 1000}}));
}

}  // namespace

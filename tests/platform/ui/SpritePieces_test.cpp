#include <gtest/gtest.h>

#include "platform/render/NullDrawTarget.h"
#include "platform/ui/SpritePieces.h"

#include <vector>

namespace {

using engine::PixelRect;
using engine::SpritePieces;

std::shared_ptr<const engine::SpriteImage> Panel(const char* name) {
    engine::PixelImage pixels(64, 64, engine::PixelFormat::Rgba32);
    for (std::size_t at = 0; at < pixels.bytes.size(); ++at) {
        pixels.bytes[at] = static_cast<std::uint8_t>(at % 251);
    }
    return engine::SpriteImage::FromPixels(std::move(pixels), name);
}

// Draws the piece at the size on two frames running, so that its copy is made.
const engine::DrawTexture* ShowTwice(SpritePieces& pieces, const engine::SpriteImage& image, int width,
                                     int height) {
    const PixelRect whole{0, 0, 64, 64};
    pieces.Stretched(image, whole, width, height);
    pieces.EndFrame();
    return pieces.Stretched(image, whole, width, height);
}

TEST(SpritePiecesTest, CopiesOfAPageThatClosedGoAtOnceAndSmallOnesStay) {
    engine::NullDrawTarget target({1080, 1920});
    SpritePieces pieces(target);
    const auto page = Panel("page");      // 540x960: far over the idle budget
    const auto button = Panel("button");  // 90x90: well within it
    const PixelRect whole{0, 0, 64, 64};
    for (int frame = 0; frame < 2; ++frame) {
        pieces.Stretched(*page, whole, 540, 960);
        pieces.Stretched(*button, whole, 90, 90);
        pieces.EndFrame();
    }
    ASSERT_EQ(pieces.StretchedCount(), 2u);

    // The page is no longer drawn, the button is: the page's copy goes at once.
    pieces.Stretched(*button, whole, 90, 90);
    pieces.EndFrame();
    pieces.EndFrame();
    EXPECT_EQ(pieces.StretchedCount(), 1u);
    // Shown again, it is made again at once, as it would be drawn had it been kept.
    EXPECT_TRUE(pieces.Stretched(*page, whole, 540, 960));
    pieces.Stretched(*button, whole, 90, 90);
    pieces.EndFrame();
    pieces.EndFrame();
    EXPECT_EQ(pieces.StretchedCount(), 1u);

    // The button idle (a dialog over it) stays until kKeepFrames have passed.
    for (std::uint64_t i = 0; i + 2 < SpritePieces::kKeepFrames; ++i) {
        pieces.EndFrame();
    }
    EXPECT_EQ(pieces.StretchedCount(), 1u);
    for (int i = 0; i < 3; ++i) {
        pieces.EndFrame();
    }
    EXPECT_EQ(pieces.StretchedCount(), 0u);
}

TEST(SpritePiecesTest, PassingSizesOfATweenStayWithinTheIdleBudget) {
    engine::NullDrawTarget target({1080, 1920});
    SpritePieces pieces(target);
    const auto panel = Panel("panel");
    // A panel growing slowly: each size is held for two frames, then the next.
    std::vector<int> sides;
    for (int side = 40; side < 120; side += 4) {
        ASSERT_TRUE(ShowTwice(pieces, *panel, side, side));
        pieces.EndFrame();
        sides.push_back(side);
    }
    // The size it stands at stays, and of the sizes it passed the latest that fit in the budget.
    std::size_t expected = 1;
    std::size_t idleBytes = 0;
    for (auto side = sides.rbegin() + 1; side != sides.rend(); ++side) {
        idleBytes += static_cast<std::size_t>(*side) * static_cast<std::size_t>(*side) * 4u;
        expected += idleBytes <= SpritePieces::kIdleCopiesBudgetBytes ? 1 : 0;
    }
    EXPECT_GT(idleBytes, SpritePieces::kIdleCopiesBudgetBytes) << "the tween must pass the budget";
    EXPECT_GE(expected, 3u);
    EXPECT_EQ(pieces.StretchedCount(), expected);
}

// A splash screen's background is drawn from its copy on the very first frame; a piece that may
// be passing through a size (a panel scaled by a tween) waits for a second frame at that size.
TEST(SpritePiecesTest, OnlyAPieceThatNeedNotWaitIsCopiedAtFirstSight) {
    engine::NullDrawTarget target({1080, 1920});
    SpritePieces pieces(target);
    const auto background = Panel("background");
    const auto panel = Panel("panel");
    const PixelRect whole{0, 0, 64, 64};
    EXPECT_TRUE(pieces.Stretched(*background, whole, 540, 960, SpritePieces::Wait::No));
    EXPECT_FALSE(pieces.Stretched(*panel, whole, 300, 200));
    pieces.EndFrame();
    EXPECT_TRUE(pieces.Stretched(*panel, whole, 300, 200));
    EXPECT_EQ(pieces.StretchedCount(), 2u);
}

}  // namespace

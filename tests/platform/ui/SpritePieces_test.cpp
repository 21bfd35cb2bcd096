#include <gtest/gtest.h>

#include "platform/render/NullDrawTarget.h"
#include "platform/ui/SpritePieces.h"

#include <optional>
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

// A 4x4 piece in the middle of an 8x8 image whose border is opaque red, so that a read that
// strays outside the piece or mixes up the alpha byte shows.
TEST(SpritePiecesTest, APieceIsReadAsTransparentOpaqueOrFlatFromItsOwnPixelsAlone) {
    using engine::Rgba8;
    struct Case {
        const char* name;
        std::vector<Rgba8> inside;  // repeated over the piece's 16 pixels
        bool transparent, opaque;
        std::optional<Rgba8> flat;
    };
    const std::vector<Case> cases = {
        {"clear", {{0, 0, 0, 0}}, true, false, Rgba8{0, 0, 0, 0}},
        {"clear but coloured", {{9, 9, 9, 0}, {0, 0, 0, 0}}, true, false, std::nullopt},
        {"flat white", {{255, 255, 255, 255}}, false, true, Rgba8{255, 255, 255, 255}},
        {"opaque pattern", {{1, 2, 3, 255}, {255, 0, 0, 255}}, false, true, std::nullopt},
        {"one pixel see-through",
         {{1, 2, 3, 255}, {1, 2, 3, 255}, {1, 2, 3, 254}},
         false,
         false,
         std::nullopt},
        {"faint", {{0, 0, 0, 1}, {0, 0, 0, 0}}, false, false, std::nullopt},
        {"flat half", {{10, 20, 30, 128}}, false, false, Rgba8{10, 20, 30, 128}},
    };
    engine::NullDrawTarget target({1080, 1920});
    for (const Case& c : cases) {
        engine::PixelImage pixels(8, 8, engine::PixelFormat::Rgba32);
        int inside = 0;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool inPiece = x >= 2 && x < 6 && y >= 2 && y < 6;
                const Rgba8 colour = inPiece ? c.inside[inside++ % c.inside.size()] : Rgba8{255, 0, 0, 255};
                std::uint8_t* pixel = pixels.bytes.data() + y * pixels.Pitch() + x * 4;
                pixel[0] = colour.r;
                pixel[1] = colour.g;
                pixel[2] = colour.b;
                pixel[3] = colour.a;
            }
        }
        const auto image = engine::SpriteImage::FromPixels(std::move(pixels), c.name);
        SpritePieces pieces(target);
        const engine::PieceLook& look = pieces.Look(*image, PixelRect{2, 2, 4, 4});
        EXPECT_EQ(look.transparent, c.transparent) << c.name;
        EXPECT_EQ(look.opaque, c.opaque) << c.name;
        ASSERT_EQ(look.flat.has_value(), c.flat.has_value()) << c.name;
        if (c.flat) {
            EXPECT_EQ(*look.flat, *c.flat) << c.name;
        }
    }
}

}  // namespace

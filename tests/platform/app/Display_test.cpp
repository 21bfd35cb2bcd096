/*
 * Draws registered passes onto small displays and checks which ran, in what order and with what
 * result. A pass is a callback held in DrawPasses under a layer number, and it stays there as long
 * as the registration handed back by Add. The offscreen display runs the passes and can save the
 * pixels as a PNG, which is decoded again here, while the null display runs none and refuses a
 * screenshot.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/app/NullDisplay.h"
#include "platform/app/OffscreenDisplay.h"
#include "platform/render/DrawPasses.h"
#include "platform/render/DrawTarget.h"
#include "platform/render/PngCodec.h"

namespace engine {
namespace {

TEST(DrawPasses, DrawInLayerOrderAndStopWhenTheirRegistrationGoes) {
    std::string error;
    auto display = OffscreenDisplay::Create(8, 4, error);
    ASSERT_TRUE(display) << error;
    DrawPasses passes;
    std::vector<std::string> drawn;
    // Builds a pass that logs its name and the size of its target. The inner lambda copies the
    // name, because the parameter is gone by the time Draw calls it, but refers to the shared
    // list.
    auto record = [&](std::string name) {
        return [&drawn, name](const DrawPasses::Target& target) {
            drawn.push_back(name + " " + std::to_string(target.width) + "x" + std::to_string(target.height));
        };
    };
    // Added out of layer order on purpose: -10 must come first and 100 last, while board and
    // effects share layer 0 and keep the order in which they were added.
    auto ui = passes.Add(100, "ui", record("ui"));
    auto board = passes.Add(0, "board", record("board"));
    auto effects = passes.Add(0, "effects", record("effects"));
    auto background = passes.Add(-10, "background", record("background"));

    display->Draw(passes);
    EXPECT_EQ(drawn, (std::vector<std::string>{"background 8x4", "board 8x4", "effects 8x4", "ui 8x4"}));

    drawn.clear();
    // Two ways to give up a registration: an explicit Reset, and assigning an empty one over it.
    // Both must take the pass out of the next Draw.
    board.Reset();
    effects = DrawPassRegistration();
    display->Draw(passes);
    EXPECT_EQ(drawn, (std::vector<std::string>{"background 8x4", "ui 8x4"}));
}

TEST(DrawPasses, APassRemovedByAnEarlierOneDoesNotDrawThatFrame) {
    std::string error;
    auto display = OffscreenDisplay::Create(2, 2, error);
    ASSERT_TRUE(display) << error;
    DrawPasses passes;
    int laterDrawn = 0;
    // Declared ahead of the first pass so that its callback can refer to it, and filled in
    // afterwards. The callback then removes a pass while Draw is still going through them.
    DrawPassRegistration later;
    auto first = passes.Add(0, "first", [&](const DrawPasses::Target&) { later.Reset(); });
    later = passes.Add(1, "later", [&](const DrawPasses::Target&) { ++laterDrawn; });
    display->Draw(passes);
    EXPECT_EQ(laterDrawn, 0);
    // Only "first" is left, so the removal took effect in the list itself and did not merely skip
    // one draw.
    EXPECT_EQ(passes.Count(), 1u);
}

TEST(DrawPasses, TheNullDisplayRunsNoPassesAndHasNoScreenshot) {
    NullDisplay display(540, 960);
    DrawPasses passes;
    int drawn = 0;
    auto pass = passes.Add(0, "any", [&](const DrawPasses::Target&) { ++drawn; });
    display.Draw(passes);
    EXPECT_EQ(drawn, 0);
    std::string error;
    EXPECT_FALSE(display.SavePng(std::filesystem::path(::testing::TempDir()) / "null.png", error));
    EXPECT_NE(error.find("null display"), std::string::npos);
}

TEST(OffscreenDisplay, ScreenshotHoldsWhatThePassesDrew) {
    std::string error;
    auto display = OffscreenDisplay::Create(6, 4, error);
    ASSERT_TRUE(display) << error;
    DrawPasses passes;
    auto pass = passes.Add(0, "red square", [](const DrawPasses::Target& target) {
        // Covers columns 2 to 3 and rows 1 to 2, so (2,1) and (3,2) are opposite corners of the
        // red square.
        target.drawTarget.Fill(PixelRect{2, 1, 2, 2}, Rgba8{255, 0, 0, 255});
    });
    display->Draw(passes);
    std::filesystem::path file = testsupport::UniqueTempFolder("offscreen_test") / "frame.png";
    // A picture left by an earlier run must not pass for the one saved below.
    std::filesystem::remove(file);
    ASSERT_TRUE(display->SavePng(file, error)) << error;
    display->Present();

    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<PixelImage> pixels = DecodePngPixels(png, "frame");
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 6);
    EXPECT_EQ(pixels->height, 4);
    auto at = [&](int x, int y) {
        // Four bytes per pixel, in the order red, green, blue, alpha.
        const std::uint8_t* rgba = pixels->Row(y) + x * 4;
        return std::vector<int>{rgba[0], rgba[1], rgba[2], rgba[3]};
    };
    EXPECT_EQ(at(2, 1), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(at(3, 2), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 0, 255}));  // cleared to black
    EXPECT_EQ(at(5, 3), (std::vector<int>{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine

/*
 * Draws the debug console over a game button into an offscreen canvas, then checks pixels and
 * which of the two receives a tap. The fixture connects the UI and the overlay to one InputRouter
 * and one DrawPasses. Drawing a frame runs the contents callback, which builds the window and
 * reports button presses. ImGui works through pointer events while frames are built, so a test
 * draws once to lay out, taps, and draws again before it reads the counters. The last test drives
 * a DebugSurface directly, without overlay or router.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/debugui/ConsoleUi.h"
#include "platform/debugui/DebugOverlay.h"
#include "platform/input/KeyPress.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

#include <imgui.h>

#include <filesystem>

namespace {

using engine::Color;

const std::filesystem::path kOutput =
    std::filesystem::path(WATERSORT_BINARY_DIR) / "test-output/platform/debugui";
// Shared by the canvas, the UI's screen size and the draw target, so one pixel position means the
// same place in all of them.
constexpr glm::ivec2 kSize{540, 960};

// The console's window over a full-screen UI button: which of the two sees a tap.
class DebugOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears scenes and UI state that an earlier test may have left in these global systems.
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
        engine::UiTree::SetScreenSize(glm::vec2(kSize));
        frame = engine::OffscreenCanvas::Create(kSize);
        // Stops the set-up here on failure, since everything drawn later needs the canvas.
        ASSERT_NE(frame, nullptr);
        uiInput = router.Add(engine::UiSystem::Receiver(), engine::kUiInputPriority);
        uiPass = passes.Add(engine::kUiDrawLayer, "ui", [](const engine::DrawPasses::Target& target) {
            engine::UiSystem::Draw(target.drawTarget);
        });

        engine::SceneObject& canvas = engine::SceneObject::Create("RootCanvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& under = engine::SceneObject::Create("under", &canvas);
        // Anchored to all four corners with no offsets, the button fills the screen, so a tap the
        // console leaves alone lands on it.
        under.AddComponent<engine::RectPlacement>().SetAnchoring(
            engine::RectAnchoring{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        // The green of 0.4 is what the pixel checks take as "the game is visible here".
        under.AddComponent<engine::Image>().SetTint(Color{0.2f, 0.4f, 0.2f, 1.0f});
        under.AddComponent<engine::Button>().WhenClicked().Add([this] { ++uiClicks; });

        overlay = std::make_unique<engine::DebugOverlay>(passes, router);
        // Position and size are set on each run, which keeps the window where the fixed pixel
        // positions in the tests expect it.
        overlay->SetContents([this] {
            ImGui::SetNextWindowPos(ImVec2(40, 60));
            ImGui::SetNextWindowSize(ImVec2(320, 240));
            ImGui::Begin("DEBUGGER");
            ImGui::Text("显示/隐藏 统计");
            if (ImGui::Button("Clear", ImVec2(140, 50))) {
                ++consoleClicks;
            }
            // GetItemRectMin and GetItemRectMax describe the item submitted last, so this has to
            // follow the button directly.
            buttonCentre = {(ImGui::GetItemRectMin().x + ImGui::GetItemRectMax().x) / 2,
                            (ImGui::GetItemRectMin().y + ImGui::GetItemRectMax().y) / 2};
            ImGui::End();
        });
    }
    // The overlay goes first, while the passes and router it was built on are alive. The UI's
    // renderer is dropped before the canvas it drew into.
    void TearDown() override {
        overlay.reset();
        engine::UiSystem::ForgetRenderer();
        frame.reset();
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
    }
    void DrawFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Without the clear, a window that has just been hidden would leave its old pixels
            // behind.
            frame->Target().Clear(Color::Black());
            passes.DrawAll(engine::DrawPasses::Target{frame->Target(), kSize.x, kSize.y});
        }
    }
    // Press and release arrive with no frame between them; the frames drawn afterwards let ImGui
    // handle both.
    void Tap(glm::vec2 pixel) { router.Click(engine::PointerEvent{engine::kMousePointer, pixel}); }

    std::unique_ptr<engine::OffscreenCanvas> frame;
    engine::InputRouter router;
    engine::DrawPasses passes;
    // Declared after the router and the passes, the registrations are destroyed before them.
    engine::InputRegistration uiInput;
    engine::DrawPassRegistration uiPass;
    std::unique_ptr<engine::DebugOverlay> overlay;
    // Stays at zero until the contents have run, so draw a frame before tapping here.
    glm::vec2 buttonCentre{0, 0};
    int uiClicks = 0;
    int consoleClicks = 0;
};

TEST_F(DebugOverlayTest, DrawsItsWindowOverTheGame) {
    overlay->SetShown(true);
    DrawFrames(2);
    std::filesystem::create_directories(kOutput);
    // Saved before the pixel checks, so the picture exists to look at when one of them fails.
    ASSERT_TRUE(frame->SavePng(kOutput / "debug_window.png"));

    // Outside the window, which covers x 40 to 360 and y 60 to 300, while (200, 250) below is
    // inside it.
    const Color game = frame->PixelAt(500, 900);
    EXPECT_NEAR(game.g, 0.4f, 0.02f);
    // ImGui's dark window background with its title bar, where the game's green was.
    const Color window = frame->PixelAt(200, 250);
    EXPECT_LT(window.g, 0.3f);
    // 50 pixels left of the centre is still on the 140-pixel button but clear of its caption.
    const Color button =
        frame->PixelAt(static_cast<int>(buttonCentre.x) - 50, static_cast<int>(buttonCentre.y));
    EXPECT_GT(button.b, button.r + 0.1f);  // the default button is blue
    // The caption's glyphs are drawn (light pixels in the text row).
    int light = 0;
    for (int x = 48; x < 300; ++x) {
        for (int y = 85; y < 105; ++y) {
            light += frame->PixelAt(x, y).r > 0.7f ? 1 : 0;
        }
    }
    EXPECT_GT(light, 50);

    overlay->SetShown(false);
    DrawFrames(1);
    EXPECT_NEAR(frame->PixelAt(200, 250).g, 0.4f, 0.02f);
}

TEST_F(DebugOverlayTest, ATapOnItsButtonIsTheConsolesNotTheGames) {
    overlay->SetShown(true);
    // Lays the window out and fills in buttonCentre before the tap uses it.
    DrawFrames(1);
    Tap(buttonCentre);
    DrawFrames(2);  // ImGui sees the press on one frame and the release on the next
    EXPECT_EQ(consoleClicks, 1);
    EXPECT_EQ(uiClicks, 0);

    Tap({450, 800});  // outside the window: the game's
    DrawFrames(2);
    EXPECT_EQ(uiClicks, 1);
    EXPECT_EQ(consoleClicks, 1);

    overlay->SetShown(false);  // hidden, the console takes nothing
    // The same spot as the first tap, yet now it counts for the game, raising uiClicks to 2.
    Tap(buttonCentre);
    DrawFrames(2);
    EXPECT_EQ(uiClicks, 2);
    EXPECT_EQ(consoleClicks, 1);
}

// Drawn at twice its units, the console's items are found, tapped and dragged in screen pixels.
TEST_F(DebugOverlayTest, AScaledWindowIsFoundTappedAndDraggedInScreenPixels) {
    // In console units, not pixels. BeginWindow takes it from here and also writes a dragged
    // position back into it.
    engine::ConsoleUi::Rect rect{40, 60, 200, 150};
    int clicks = 0;
    overlay->SetContents([&] {
        engine::ConsoleUi::BeginWindow("DEBUGGER", rect);
        if (engine::ConsoleUi::Button("FPS:60##fps", {80, 30})) {
            ++clicks;
        }
        engine::ConsoleUi::EndWindow();
    });
    overlay->Surface().SetScale(2.0f);
    overlay->SetShown(true);
    DrawFrames(2);

    // Part of the visible caption is enough to find the item. The answer is its centre in screen
    // pixels: (40 + 8 + 40)·2 = 176 across and (60 + 20 + 8 + 15)·2 = 206 down.
    const std::optional<glm::vec2> button = overlay->Surface().FindItem("FPS");
    ASSERT_TRUE(button);
    EXPECT_FALSE(overlay->Surface().FindItem("fps"));  // what follows "##" is not shown
    // The button starts one window padding (8 units) inside, below the 20-unit title bar.
    EXPECT_NEAR(button->x, (40 + 8 + 40) * 2.0f, 2.0f);
    EXPECT_NEAR(button->y, (60 + 20 + 8 + 15) * 2.0f, 2.0f);
    Tap(*button);
    DrawFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(uiClicks, 0);

    // Dragging the title bar moves the window by the pointer's way in units.
    const glm::vec2 handle{(40 + 100) * 2.0f, (60 + 10) * 2.0f};
    // The handle is halfway along the 200-unit title bar and 10 units down, at pixel (280, 140).
    // Press, move and release get frames of their own, so ImGui sees them as a drag.
    router.PointerDown(engine::PointerEvent{engine::kMousePointer, handle});
    DrawFrames(1);
    router.PointerMove(engine::PointerEvent{engine::kMousePointer, handle + glm::vec2(60, 40)});
    DrawFrames(1);
    router.PointerUp(engine::PointerEvent{engine::kMousePointer, handle + glm::vec2(60, 40)});
    DrawFrames(2);
    // 60 by 40 pixels at scale 2 is 30 by 20 units, which takes the window from (40, 60) to (70,
    // 80).
    EXPECT_NEAR(rect.x, 70.0f, 0.5f);
    EXPECT_NEAR(rect.y, 80.0f, 0.5f);
    // The drag ran over the full-screen game button too, and must not count as a click there.
    EXPECT_EQ(uiClicks, 0);

    // Moved by its owner, it goes where it is told.
    rect.x = 10;
    // A value set between frames has to win over the position the window had before.
    DrawFrames(1);
    EXPECT_EQ(rect.x, 10.0f);
}

// The performance figures sit over the game's buttons: a tap on them is the game's.
TEST_F(DebugOverlayTest, APanelThatTakesNoInputLetsTapsThrough) {
    overlay->SetContents([] {
        engine::ConsoleUi::BeginPanel("Monitor", {500, 10});
        engine::ConsoleUi::Text("Frame  16.7 ms");
        engine::ConsoleUi::EndPanel();
    });
    overlay->SetShown(true);
    // Gives the panel time to be laid out, so the tap meets a console that is really on screen.
    DrawFrames(3);
    Tap({480, 20});
    DrawFrames(2);
    EXPECT_EQ(uiClicks, 1);
}

TEST(DebugSurface, KeysAndTextGoToAFocusedTextBox) {
    engine::DebugSurface surface;
    char buffer[64] = "";
    // Builds one frame holding a single text box and returns a point just inside it, 10 right and
    // 5 down from its corner. The buffer lives outside, so typed text carries over from frame to
    // frame.
    auto frameWithBox = [&] {
        surface.BeginFrame(1.0 / 60, kSize);
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(300, 100));
        ImGui::Begin("box");
        ImGui::InputText("##filter", buffer, sizeof buffer);
        const ImVec2 at = ImGui::GetItemRectMin();
        ImGui::End();
        surface.EndFrame();
        return glm::vec2(at.x + 10, at.y + 5);
    };
    // The first frame is needed to learn where the box is before it can be pressed.
    const glm::vec2 box = frameWithBox();
    surface.PointerDown(box);
    surface.PointerUp(box);
    // One frame for the press and one for the release, after which the box has the focus and asks
    // for text.
    frameWithBox();
    frameWithBox();
    EXPECT_TRUE(surface.WantsText());
    surface.Text("ab");
    // Text waits for the next frame to reach the buffer. Drawing here puts "ab" in before
    // Backspace takes the "b" away.
    frameWithBox();
    surface.Key(*engine::KeyPress::FromChord("Backspace"));
    frameWithBox();
    frameWithBox();
    EXPECT_STREQ(buffer, "a");
}

}  // namespace

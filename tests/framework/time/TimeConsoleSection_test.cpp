/*
 * Tests the speed controls drawn in the debug console by pressing them in a real ImGui context
 * without a screen. The harness draws the registered sections in a window, captures their text
 * through ImGui's log, and finds a button by moving the pointer until its ID is hovered. The tests
 * then compare the drawn text, the speed factor of TimeManager and the engine clock's scale. It
 * relies on ImGui internals for the hovered ID and the log buffer.
 */
#include "framework/time/TimeConsoleSection.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <map>
#include <string>

#include "framework/debug/GMManager.h"
#include "framework/time/TimeManager.h"
#include "platform/time/Clock.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

// These must match the drawn labels byte for byte, since they serve both as search text and as the
// source of the button IDs.
constexpr const char* kFaster = "加速 x1.25 (可能会影响游戏逻辑)";
constexpr const char* kSlower = "减速 /1.25 (可能会影响游戏逻辑)";
constexpr const char* kReset = "重置速度(可能会影响游戏逻辑)";

// A headless ImGui context that draws the registered sections in one window, as the console's
// Instruct tab does, and can find and press their buttons.
class ConsoleHarness {
public:
    ConsoleHarness() : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60;
        // Without a file name ImGui neither reads nor writes a layout file, so runs do not
        // influence each other.
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Asking for the pixels builds the font atlas, which must exist before the first NewFrame;
        // the pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~ConsoleHarness() { ImGui::DestroyContext(context_); }
    // A copy would destroy the same context a second time.
    ConsoleHarness(const ConsoleHarness&) = delete;
    ConsoleHarness& operator=(const ConsoleHarness&) = delete;

    // One frame; returns the text it drew, labels and button texts included.
    std::string Frame() {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(780, 580));
        ImGui::Begin("Instruct", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
        for (const char* label : {kFaster, kSlower, kReset}) {
            // An ID depends on the current window's ID stack, so it is computed after Begin and
            // holds only for buttons that the sections draw without pushing an ID of their own.
            buttonIds_[label] = ImGui::GetID(label);
        }
        ImGui::LogToBuffer();
        GMManager::OnDrawInstruct.DrawAll();
        // Copied before LogFinish, which empties the buffer.
        std::string drawn = GImGui->LogBuffer.c_str();
        ImGui::LogFinish();
        ImGui::End();
        ImGui::Render();
        return drawn;
    }

    // Moves the pointer down the window until it rests on the button, then clicks it. Clicks are
    // spaced out so that two in a row are not taken for a double click.
    bool Click(const char* label) {
        // ImGui works out the hovered window from the frame before, so the window has to be drawn
        // once before the search begins.
        Frame();
        ImGuiIO& io = ImGui::GetIO();
        // Steps of 2 pixels are finer than a button is high, so none is jumped over. If no
        // position hits the button, the result is false.
        for (float y = 0; y < 580; y += 2) {
            io.MousePos = ImVec2(20, y);
            Frame();
            if (GImGui->HoveredId == buttonIds_[label]) {
                // Press and release need a frame each, because an ImGui button fires by default
                // when the mouse is released over it.
                io.MouseDown[0] = true;
                Frame();
                io.MouseDown[0] = false;
                Frame();
                // One long frame moves ImGui's time past its double-click interval, 0.3 s by
                // default.
                io.DeltaTime = 1.0f;
                Frame();
                io.DeltaTime = 1.0f / 60;
                return true;
            }
        }
        return false;
    }

private:
    ImGuiContext* context_;
    std::map<std::string, ImGuiID> buttonIds_;
};

class TimeConsoleSectionTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        WriteBuildConfig(true);
        TimeManager::Init();
        // TimeManager::Init leaves the engine scale alone, so it is set by hand.
        engine::Clock::SetTimeScale(1);
    }
    ConsoleHarness console_;
};

TEST_F(TimeConsoleSectionTest, ShowsTheEngineScaleAndTheThreeButtons) {
    // SetSpeed changes the engine scale and leaves the speed factor at 1, so a drawn 2 proves that
    // the section shows the engine's value.
    TimeManager::SetSpeed(2);
    const std::string drawn = console_.Frame();
    EXPECT_NE(drawn.find("TimeScale:  2"), std::string::npos) << drawn;
    const auto faster = drawn.find(kFaster);
    const auto slower = drawn.find(kSlower);
    const auto reset = drawn.find(kReset);
    ASSERT_NE(faster, std::string::npos) << drawn;
    ASSERT_NE(slower, std::string::npos) << drawn;
    ASSERT_NE(reset, std::string::npos) << drawn;
    // Positions in the captured text follow the order of drawing.
    EXPECT_LT(faster, slower);
    EXPECT_LT(slower, reset);
}

TEST_F(TimeConsoleSectionTest, TheButtonsChangeTheSpeedFactorAndApplyIt) {
    ASSERT_TRUE(console_.Click(kFaster));
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.25f);
    // The second press multiplies the current factor: 1.25 * 1.25 = 1.5625. One press of the
    // slower button divides it back to 1.25.
    ASSERT_TRUE(console_.Click(kFaster));
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.5625f);
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.5625f);
    EXPECT_NE(console_.Frame().find("TimeScale:  1.5625"), std::string::npos);

    ASSERT_TRUE(console_.Click(kSlower));
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.25f);
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.25f);

    ASSERT_TRUE(console_.Click(kReset));
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace corvane

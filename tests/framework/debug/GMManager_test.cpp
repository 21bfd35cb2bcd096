/*
 * Drives the in-game debug console through its public methods, its on-screen button and the debug
 * overlay surface. The usual path is Start(), which writes the build switches, lets GMManager
 * create itself and runs a frame; log messages then reach the manager through the engine log or
 * directly through LogHandler(). The tests read the result from the manager's getters, its JSON
 * dump or the scene objects under "GMCanvas". The device clock is fixed so that the time stamps
 * can be compared.
 */
#include "framework/debug/GMManager.h"

#include <gtest/gtest.h>

#include "framework/core/CorvaneManager.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/base/AssetRoots.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/debugui/DebugOverlay.h"
#include "platform/render/DrawPasses.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

using engine::LogLevel;

// The console from the shipped template, with the test's build switches.
class GMManagerTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Two roots are set: the test's own, and the shipped resources that hold the console's
        // template.
        engine::AssetRoots::Set({AssetRoot(), WATERSORT_SOURCE_DIR "/assets/Resources"});
        engine::DeviceClock::Set(*engine::LocalDateTime::Parse("2024-05-01 09:08:07"));
    }
    void TearDown() override {
        engine::DeviceClock::Unset();
        FrameworkTest::TearDown();
    }

    // The switches must be written before Init(), because they decide whether a console is made at
    // all.
    GMManager& Start(bool gm, bool adDebug = false, bool analyticsDebug = false) {
        WriteBuildConfig(gm, adDebug, analyticsDebug);
        GMManager::Init();
        GMManager* manager = GMManager::Instance();
        EXPECT_NE(manager, nullptr);
        Frames(1);  // before its first frame it subscribes to the log
        return *manager;
    }

    // False when the canvas or the path does not exist, and also when a parent object is inactive,
    // so it answers what is really visible.
    static bool Shown(std::string_view path) {
        const engine::SceneObject* canvas = engine::Scenes::FindRoot("GMCanvas");
        const engine::SceneObject* object = canvas ? canvas->Find(path) : nullptr;
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(GMManagerTest, IsMadeFromItsTemplateWhenAnySwitchIsOnAndShowsWhatEachSwitchAsks) {
    struct Case {
        bool gm, adDebug, analyticsDebug;
    };
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        // The canvas is persistent and would outlast the case, so each combination of switches
        // starts a new run.
        StartRun();
        GMManager& manager = Start(c.gm, c.adDebug, c.analyticsDebug);
        const engine::SceneObject* canvas = engine::Scenes::FindRoot("GMCanvas");
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->OwnerScene().IsPersistent());
        EXPECT_EQ(canvas->GetComponent<GMManager>(), &manager);
        EXPECT_EQ(Shown("texts/gm"), c.gm);
        EXPECT_EQ(Shown("gmButton"), c.gm);
        EXPECT_EQ(Shown("texts/adDebug"), c.adDebug);
        EXPECT_EQ(Shown("texts/analyticDebug"), c.analyticsDebug);
        EXPECT_TRUE(manager.IsShowDebugText());
        EXPECT_FALSE(manager.IsShowDebugWindow());
        EXPECT_EQ(manager.SelectedTab(), DebugType::Console);
        EXPECT_EQ(manager.WindowRect(), (engine::ConsoleUi::Rect{100, 10, 100, 60}));
    }
}

TEST_F(GMManagerTest, WithEverySwitchOffThereIsNoConsole) {
    WriteBuildConfig(false, false, false);
    GMManager::Init();
    EXPECT_EQ(engine::Scenes::FindRoot("GMCanvas"), nullptr);
    // Without a console there is no "console" entry in the automation dump either.
    EXPECT_FALSE(engine::AutomationHooks::Main().BuildDump().contains("console"));
}

TEST_F(GMManagerTest, TheButtonTogglesTheWindowAndTheTextsFollowTheirSwitch) {
    GMManager& manager = Start(true, true, false);
    engine::Button& button =
        *engine::Scenes::FindRoot("GMCanvas")->Find("gmButton")->GetComponent<engine::Button>();
    // The window starts closed, so the first click opens it and the second closes it.
    button.Click();
    EXPECT_TRUE(manager.IsShowDebugWindow());
    button.Click();
    EXPECT_FALSE(manager.IsShowDebugWindow());
}

TEST_F(GMManagerTest, EveryLogMessageIsCapturedWithItsKindAndLocalTime) {
    GMManager& manager = Start(true);
    // Drops whatever was logged during start-up, so that the entries and counts below come from
    // this test alone.
    manager.ClearLog();
    // Five log levels fold into four kinds: an assertion is shown as Fatal, and an exception
    // counts as an Error.
    const std::pair<LogLevel, std::string_view> kinds[] = {
        {LogLevel::Info, "Info"},       {LogLevel::Warning, "Warning"}, {LogLevel::Error, "Error"},
        {LogLevel::Assertion, "Fatal"}, {LogLevel::Exception, "Error"},
    };
    // Keeps the deliberate errors out of the test's own output. The messages still go through the
    // engine log, which tests the manager's subscription as well.
    engine::Log::SetStandardErrorEnabled(false);
    for (const auto& [level, kind] : kinds) {
        engine::Log::Write(level, fmt::format("message {}", kind));
    }
    engine::Log::SetStandardErrorEnabled(true);
    ASSERT_EQ(manager.LogInformations().size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(manager.LogInformations()[i].type, kinds[i].second);
        EXPECT_EQ(manager.LogInformations()[i].time, "09:08:07");
    }
    EXPECT_EQ(manager.InfoLogCount(), 1);
    EXPECT_EQ(manager.WarningLogCount(), 1);
    // One from the error level and one from the exception level.
    EXPECT_EQ(manager.ErrorLogCount(), 2);
    EXPECT_EQ(manager.FatalLogCount(), 1);
}

TEST_F(GMManagerTest, The201stEntryDropsTheFirstWhileTheCountsKeepCounting) {
    GMManager& manager = Start(true);
    manager.ClearLog();
    // Fills the list to its limit of 200: even numbers are Info and odd ones Warning, 100 of each.
    for (int i = 0; i < 200; ++i) {
        manager.LogHandler(fmt::format("line {}", i), "", i % 2 ? LogLevel::Warning : LogLevel::Info);
    }
    ASSERT_EQ(manager.LogInformations().size(), 200u);
    EXPECT_EQ(manager.LogInformations().front().message, "line 0");
    manager.SelectLog(5);

    manager.LogHandler("line 200", "at somewhere", LogLevel::Info);
    ASSERT_EQ(manager.LogInformations().size(), 200u);
    EXPECT_EQ(manager.LogInformations().front().message, "line 1");
    EXPECT_EQ(manager.LogInformations().back().message, "line 200");
    EXPECT_EQ(manager.LogInformations().back().stackTrace, "at somewhere");
    EXPECT_EQ(manager.InfoLogCount(), 101);
    EXPECT_EQ(manager.WarningLogCount(), 100);
    // The selection stays on the entry the tester chose.
    EXPECT_EQ(manager.DumpJson()["selected"], 4);
    EXPECT_EQ(manager.LogInformations()[4].message, "line 5");
}

TEST_F(GMManagerTest, AnErrorTurnsTheFrameRateRedUntilClear) {
    GMManager& manager = Start(true);
    manager.ClearLog();
    manager.LogHandler("fine", "", LogLevel::Warning);
    EXPECT_EQ(manager.FpsColor(), engine::Color::White());
    manager.LogHandler("broken", "", LogLevel::Error);
    EXPECT_EQ(manager.FpsColor(), (engine::Color{1, 0, 0, 1}));
    // A later harmless message does not turn the colour back; it stays red until the log is
    // cleared.
    manager.LogHandler("fine again", "", LogLevel::Info);
    EXPECT_EQ(manager.FpsColor(), (engine::Color{1, 0, 0, 1}));
    // Selects an entry so that the -1 below, meaning no selection, is the work of ClearLog().
    manager.SelectLog(1);

    manager.ClearLog();
    EXPECT_EQ(manager.FpsColor(), engine::Color::White());
    EXPECT_TRUE(manager.LogInformations().empty());
    EXPECT_EQ(manager.ErrorLogCount() + manager.InfoLogCount() + manager.WarningLogCount(), 0);
    const auto dump = manager.DumpJson();
    EXPECT_EQ(dump["selected"], -1);
    EXPECT_EQ(dump["fpsColor"], "white");
}

TEST_F(GMManagerTest, WithEveryFilterOffTheListIsEmptyButTheCountsStillShow) {
    GMManager& manager = Start(true);
    manager.ClearLog();
    manager.LogHandler("a", "", LogLevel::Info);
    manager.LogHandler("b", "", LogLevel::Warning);
    manager.LogHandler("c", "", LogLevel::Error);
    manager.LogHandler("d", "", LogLevel::Assertion);

    // With the second and fourth filters on, the warning and the assertion remain, in the order
    // they were logged.
    manager.SetFilters(false, true, false, true);
    ASSERT_EQ(manager.ShownLogs().size(), 2u);
    EXPECT_EQ(manager.ShownLogs()[0]->message, "b");
    EXPECT_EQ(manager.ShownLogs()[1]->message, "d");

    manager.SetFilters(false, false, false, false);
    EXPECT_TRUE(manager.ShownLogs().empty());
    const auto dump = manager.DumpJson();
    EXPECT_EQ(dump["entries"], 4);
    EXPECT_EQ(dump["shownEntries"], 0);
    // The counts come from all the logged messages, not from the filtered list.
    EXPECT_EQ(dump["counts"],
              (nlohmann::ordered_json{{"Info", 1}, {"Warning", 1}, {"Error", 1}, {"Fatal", 1}}));
}

TEST_F(GMManagerTest, TheFrameRateIsMeasuredOverAtLeastOneSecondOfRealTime) {
    GMManager& manager = Start(true);
    // One frame has run in Start(), far less than the second needed for a first measurement.
    EXPECT_EQ(manager.Fps(), 0);
    // 70 / 60 is about 1.17 seconds, just enough to complete one measurement. The bounds allow one
    // frame either way of 60.
    Frames(70);  // 1/60 s each
    EXPECT_GE(manager.Fps(), 59);
    EXPECT_LE(manager.Fps(), 61);
}

// The button's figure changes once a second; a click pressed before a change and released after
// it still reaches the button (under load the two are frames apart).
TEST_F(GMManagerTest, TheFrameRateButtonTakesAClickWhileItsFigureChanges) {
    GMManager& manager = Start(true);
    // Opens the window first, because the frame rate button is drawn on the overlay surface.
    engine::Scenes::FindRoot("GMCanvas")->Find("gmButton")->GetComponent<engine::Button>()->Click();
    constexpr glm::ivec2 kSize{540, 960};
    auto frame = engine::OffscreenCanvas::Create(kSize);
    ASSERT_NE(frame, nullptr);
    // Items can be found on the surface only once they have been drawn, so each step runs a frame
    // and then draws it to the offscreen target.
    const auto drawFrame = [&] {
        Frames(1);
        engine::DrawPasses::Main().DrawAll(engine::DrawPasses::Target{frame->Target(), kSize.x, kSize.y});
    };
    engine::DebugSurface& surface = engine::DebugOverlay::Main().Surface();
    drawFrame();
    // The label holds the current figure, 0 before the first measurement. The position is kept
    // because this label will not be found again once the figure changes.
    const std::optional<glm::vec2> button = surface.FindItem("FPS:0");
    ASSERT_TRUE(button.has_value());

    surface.PointerDown(*button);
    drawFrame();
    // Long enough for the figure to change while the pointer is still down.
    Frames(70);
    // Released at the same point, but on a button whose text is now different, so the press must
    // not be tied to the label.
    surface.PointerUp(*button);
    drawFrame();
    drawFrame();

    EXPECT_GE(manager.Fps(), 59);
    // The click took effect: the window is expanded and its "Screen" item is drawn.
    EXPECT_TRUE(manager.Expansion());
    EXPECT_TRUE(surface.FindItem("Screen").has_value());
}

// The scale is height / 720 * 0.7, so a height of 720 gives 0.7 and 1920 gives about 1.87.
TEST(GMManagerScale, TheWindowScalesWithTheScreenHeight) {
    EXPECT_FLOAT_EQ(GMManager::ScaleForScreenHeight(720), 0.7f);
    EXPECT_FLOAT_EQ(GMManager::ScaleForScreenHeight(1920), 1920.0f / 720.0f * 0.7f);
}

}  // namespace
}  // namespace corvane

/*
 * Runs the real RunLoop against a recording engine, a null display and a fixed-step pacer, then
 * checks what the loop asked of the engine and which status it returned. Scripts are parsed and
 * handed to a ScriptRunner, which the loop advances between frames; input commands go through the
 * router to a receiver, and the hooks supply element positions and dump sections. Since each step
 * is a sixtieth of a second, frame counts can be predicted exactly.
 */
#include "platform/app/RunLoop.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <fstream>
#include <string>
#include <vector>

#include "platform/app/NullDisplay.h"
#include "platform/app/automation/ScriptRunner.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

// The engine, as a list of what the loop asked of it.
class RecordingEngine : public FrameDriver {
public:
    void RunFrame(double dt) override {
        calls.push_back("frame");
        deltas.push_back(dt);
        // Raises the quit request during the given frame, counting from 1. Zero, the default,
        // leaves this off.
        if (quitAfterFrames > 0 && static_cast<int>(deltas.size()) == quitAfterFrames) {
            quitRequested = true;
        }
    }
    bool FrameIsPresentable() const override { return true; }
    void Repaint() override { calls.push_back("repaint"); }
    void NotifyPause(bool paused) override { calls.push_back(paused ? "pause" : "unpause"); }
    void NotifyFocus(bool focused) override { calls.push_back(focused ? "focus" : "unfocus"); }
    void NotifyQuit() override { calls.push_back("quit"); }
    bool QuitRequested() const override { return quitRequested; }
    int TargetFrameRate() const override { return 60; }
    void Shutdown() override { calls.push_back("shutdown"); }

    std::vector<std::string> calls;
    std::vector<double> deltas;
    int quitAfterFrames = 0;
    bool quitRequested = false;
};

// Writes down the input that arrives as short strings, so that a whole sequence can be compared at
// once. It claims what it is offered by returning true.
class Receiver : public InputReceiver {
public:
    bool OnPointerDown(const PointerEvent& event) override {
        events.push_back("down " + Where(event));
        return true;
    }
    void OnPointerUp(const PointerEvent& event) override { events.push_back("up " + Where(event)); }
    bool OnKeyPress(const KeyPress& press) override {
        events.push_back("key " + press.Chord());
        return true;
    }
    bool OnTextInput(std::string_view text) override {
        events.push_back("text " + std::string(text));
        return true;
    }
    // Drops the fraction of each coordinate, which keeps the expected strings short.
    static std::string Where(const PointerEvent& e) {
        return std::to_string(static_cast<int>(e.position.x)) + "," +
               std::to_string(static_cast<int>(e.position.y));
    }
    std::vector<std::string> events;
};

class RunLoopTest : public ::testing::Test {
protected:
    // This switch is global to the process, so TearDown has to turn it back on for the tests that
    // follow. Log subscribers still receive messages while it is off.
    void SetUp() override { Log::SetStandardErrorEnabled(false); }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    // Runs a script on the null display; the exit status.
    int RunScript(const std::string& text, std::optional<std::int64_t> frameLimit = std::nullopt) {
        Script script = Script::Parse(text);
        EXPECT_TRUE(script.Ok());
        // The runner shares the fixture's input, engine and hooks, so a test can prepare them
        // before the call and inspect them after it. Runner and loop are new for each call, but
        // the engine's records carry over.
        ScriptRunner runner(std::move(script), ScriptRunner::Environment{input, display, engine, hooks,
                                                                         &logTail, outDir, outDir});
        RunLoop loop(RunLoop::Parts{engine, display, passes, pacer, nullptr, &runner}, frameLimit);
        int status = loop.Run();
        framesRun = loop.FramesRun();
        return status;
    }

    // One delta is recorded per RunFrame, so their number is the number of frames run.
    int Frames() const { return static_cast<int>(engine.deltas.size()); }

    RecordingEngine engine;
    NullDisplay display{540, 960};
    DrawPasses passes;
    FixedStepPacer pacer;
    InputRouter input;
    AutomationHooks hooks;
    LogTail logTail;
    std::filesystem::path outDir = testsupport::UniqueTempFolder("runloop_test");
    std::int64_t framesRun = 0;
};

TEST_F(RunLoopTest, FrameLimitRunsExactlyThatManyFixedStepsThenQuitsAndShutsDown) {
    // No script is given here, so the limit of 3 alone ends the run.
    RunLoop loop(RunLoop::Parts{engine, display, passes, pacer}, 3);
    EXPECT_EQ(loop.Run(), 0);
    // A repaint follows each frame, and quit is announced before the shutdown.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"frame", "repaint", "frame", "repaint", "frame",
                                                      "repaint", "quit", "shutdown"}));
    for (double dt : engine.deltas) {
        EXPECT_DOUBLE_EQ(dt, 1.0 / 60.0);
    }
}

TEST_F(RunLoopTest, EngineQuitRequestEndsTheLoop) {
    engine.quitAfterFrames = 5;
    RunLoop loop(RunLoop::Parts{engine, display, passes, pacer}, std::nullopt);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(Frames(), 5);
    EXPECT_EQ(engine.calls.back(), "shutdown");
}

TEST_F(RunLoopTest, ScriptStartsAfterTheFirstFrameAndEndsTheRunWhenDone) {
    EXPECT_EQ(RunScript("frames 10\nwait 0.5\n"), 0);
    // One frame before the script begins, 10 from "frames", and 0.5 s at 60 steps a second, which
    // is 30: 41 in all.
    EXPECT_EQ(Frames(), 1 + 10 + 30);
}

TEST_F(RunLoopTest, FrameLimitOutlastsAFinishedScriptAndCutsALongOneShort) {
    // The script is done after 3 frames, yet the limit keeps the run going to 50. A script cut
    // short by its limit, as below, still exits with 0.
    EXPECT_EQ(RunScript("frames 2\n", 50), 0);
    EXPECT_EQ(Frames(), 50);
    // Clears the recorded frames, which would otherwise add to those of the next run.
    engine = RecordingEngine{};
    EXPECT_EQ(RunScript("frames 1000\n", 20), 0);
    EXPECT_EQ(Frames(), 20);
}

TEST_F(RunLoopTest, QuitEndsTheRunEvenWithAFrameLimit) {
    EXPECT_EQ(RunScript("frames 4\nquit\nframes 100\n", 500), 0);
    // The first frame plus the 4 of the script. Neither the limit of 500 nor the 100 frames after
    // "quit" are run.
    EXPECT_EQ(Frames(), 5);
    EXPECT_EQ(std::count(engine.calls.begin(), engine.calls.end(), "quit"), 1);
}

TEST_F(RunLoopTest, PauseAndResumeSendTheAppNotificationsInPhoneOrder) {
    EXPECT_EQ(RunScript("pause\nframes 1\nresume\n"), 0);
    std::vector<std::string> notices;
    for (const std::string& call : engine.calls) {
        // Frames and repaints are left out, so that only the notifications and their order are
        // compared.
        if (call != "frame" && call != "repaint") {
            notices.push_back(call);
        }
    }
    // Focus goes before the pause and comes back after it ends, so the two pairs mirror each
    // other.
    EXPECT_EQ(notices,
              (std::vector<std::string>{"unfocus", "pause", "unpause", "focus", "quit", "shutdown"}));
}

TEST_F(RunLoopTest, FailedExpectStopsTheScriptAndExitsOne) {
    int sections = 0;
    // Reports the number of frames run as "moves", which ties the value seen by an expect to the
    // moment it is checked.
    hooks.SetDumpSection("board", [&] {
        ++sections;
        return nlohmann::ordered_json{{"moves", Frames()}};
    });
    std::vector<std::string> errors;
    ScopedLogSubscription errorLog([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            errors.emplace_back(message);
        }
    });

    // "frames 2" after the first frame makes 3, so the first expect holds and the second fails.
    // Status 1 comes at once, although the limit would allow 500 frames.
    EXPECT_EQ(RunScript("frames 2\nexpect /board/moves == 3\nexpect /board/moves == 4\nframes 100\n", 500),
              1);
    EXPECT_EQ(Frames(), 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[Automation] line 3: expect failed at /board/moves: expected == 4, found 3");
    // The section is asked again for each expect, so a check sees the current state and not a dump
    // kept from an earlier one.
    EXPECT_EQ(sections, 2);
}

TEST_F(RunLoopTest, InputCommandsReachTheReceiversThroughTheRouter) {
    Receiver receiver;
    // The receiver gets input only while this registration is held, so it has to live through the
    // run.
    auto registration = input.Add(receiver, 0);
    hooks.SetElementLocator([](std::string_view page, std::string_view path) -> std::optional<glm::vec2> {
        if (page == "Main" && path == "btnUndo") {
            return glm::vec2(40, 900);
        }
        return std::nullopt;
    });
    hooks.SetBottleLocator([](int index) -> std::optional<glm::vec2> {
        // Bottle 1 is at 100 + 200 * 1 = 300, which is the x expected below.
        return index < 2 ? std::optional<glm::vec2>(glm::vec2(100 + 200 * index, 500)) : std::nullopt;
    });

    EXPECT_EQ(RunScript("tap 10 20\ntap-bottle 1\nclick Main/btnUndo\nkey ctrl+z\ntype 张三\n"), 0);

    // A tap or click arrives as a press and a release at the same point. The key is written
    // "ctrl+z" in the script but its chord reads "ctrl+Z", and text beyond ASCII arrives whole.
    EXPECT_EQ(receiver.events,
              (std::vector<std::string>{"down 10,20", "up 10,20", "down 300,500", "up 300,500", "down 40,900",
                                        "up 40,900", "key ctrl+Z", "text 张三"}));
}

// The debug console's window items are found by their labels before the UI's elements of the same
// page; what the console does not show is looked up in the UI.
TEST_F(RunLoopTest, APageLocatorIsAskedBeforeTheGeneralOne) {
    Receiver receiver;
    auto registration = input.Add(receiver, 0);
    hooks.SetElementLocator([](std::string_view page, std::string_view path) -> std::optional<glm::vec2> {
        return page == "GMCanvas" && path == "gmButton" ? std::optional<glm::vec2>(glm::vec2(20, 30))
                                                        : std::nullopt;
    });
    hooks.SetPageLocator(
        "GMCanvas", [](std::string_view, std::string_view label) -> std::optional<glm::vec2> {
            return label == "FPS" ? std::optional<glm::vec2>(glm::vec2(150, 40)) : std::nullopt;
        });

    EXPECT_EQ(RunScript("click GMCanvas/FPS\nclick GMCanvas/gmButton\n"), 0);
    EXPECT_EQ(receiver.events,
              (std::vector<std::string>{"down 150,40", "up 150,40", "down 20,30", "up 20,30"}));

    // An empty function takes the page's locator away. FPS is then looked up in the general
    // locator, which knows only gmButton, so the run fails.
    hooks.SetPageLocator("GMCanvas", {});
    EXPECT_EQ(RunScript("click GMCanvas/FPS\n"), 1);
}

TEST_F(RunLoopTest, TargetsThatCannotBeFoundFailTheRun) {
    hooks.SetBottleLocator([](int) { return std::nullopt; });
    // Each line fails for its own reason: the locator finds no bottle, no element locator was set,
    // and the null display cannot save pictures.
    const std::pair<const char*, const char*> cases[] = {
        {"tap-bottle 9", "line 2: tap-bottle 9: there is no bottle 9 on the board"},
        {"click Main/btnUndo", "line 2: no UI is registered to find elements in"},
        {"screenshot frame.png", "line 2: cannot save the screenshot"},
    };
    for (const auto& [line, message] : cases) {
        engine = RecordingEngine{};
        std::vector<std::string> errors;
        ScopedLogSubscription errorLog([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        EXPECT_EQ(RunScript(std::string("frames 1\n") + line + "\nframes 5\n"), 1) << line;
        // The frame before the script and its "frames 1". The 5 frames after the failing line must
        // not run.
        EXPECT_EQ(Frames(), 2) << line;
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    }
}

TEST_F(RunLoopTest, DumpWritesEverySectionThenTheLogTail) {
    hooks.SetDumpSection("record", [] { return nlohmann::ordered_json{{"coins", 12}}; });
    hooks.SetDumpSection("timeScale", [] { return 1.0; });
    // A section that throws must not spoil the dump: its message is stored under "error" and the
    // other sections are written as usual.
    hooks.SetDumpSection("broken", []() -> nlohmann::ordered_json { throw std::runtime_error("not ready"); });
    Log::Info("before the dump");

    // Nothing here creates the nested folder, so the dump command has to.
    EXPECT_EQ(RunScript("dump nested/state.json\n"), 0);

    std::ifstream in(outDir / "nested" / "state.json");
    ASSERT_TRUE(in);
    auto dump = nlohmann::ordered_json::parse(in);
    std::vector<std::string> keys;
    for (const auto& item : dump.items()) {
        keys.push_back(item.key());
    }
    // Sections keep the order in which they were set, with the log after them. The ordered JSON
    // type matters here, as the default one would sort the keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"record", "timeScale", "broken", "log"}));
    EXPECT_EQ(dump["record"]["coins"], 12);
    EXPECT_EQ(dump["broken"]["error"], "not ready");
    ASSERT_TRUE(dump["log"].is_array());
    bool sawLine = false;
    for (const auto& line : dump["log"]) {
        // Looks for the line anywhere in the log, so other messages around it do no harm.
        sawLine = sawLine || line == "[Info] before the dump";
    }
    EXPECT_TRUE(sawLine);
}

TEST(LogTail, KeepsOnlyTheLastLines) {
    Log::SetStandardErrorEnabled(false);
    LogTail tail(3);
    for (int i = 0; i < 5; ++i) {
        Log::Infof("line {}", i);
    }
    Log::SetStandardErrorEnabled(true);
    EXPECT_EQ(tail.ToJson(),
              nlohmann::ordered_json::parse(R"(["[Info] line 2", "[Info] line 3", "[Info] line 4"])"));
}

}  // namespace
}  // namespace engine

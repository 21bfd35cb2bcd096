/*
 * Plays the commands of a parsed script in order. AfterFrame counts down the current wait and then
 * passes commands to Execute until one starts a new wait, one fails, or the script ends. Execute
 * picks a handler by the action's type: input goes to the router, lookups on the board and in the
 * UI go to the hooks. A command that cannot be carried out goes through Fail, which logs the
 * reason with its script line. The position, the wait and the state are carried from frame to
 * frame, and once the state has left Running it no longer changes.
 */
#include "platform/app/automation/ScriptRunner.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "platform/app/automation/DumpReport.h"
#include "platform/app/automation/ScriptExtensions.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

// Joins the lambdas into one callable for std::visit, so an action type without a handler does not
// compile.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;  // clang 14 does not deduce aggregates yet

// With folder '/data', 'shots/a.png' becomes '/data/shots/a.png'; an absolute path is used as it
// is.
std::filesystem::path Under(const std::filesystem::path& folder, const std::filesystem::path& file) {
    return file.is_absolute() ? file : folder / file;
}

}  // namespace

// The environment holds references and a plain pointer, so the objects behind them must outlive
// the runner.
ScriptRunner::ScriptRunner(Script script, Environment environment)
    : script_(std::move(script)), env_(std::move(environment)) {}

ScriptRunner::State ScriptRunner::AfterFrame() {
    if (state_ != State::Running) {
        return state_;
    }
    // A wait of N goes on at the Nth later call. With 'frames 2' the next call lowers 2 to 1 and
    // returns, and the one after reaches 0 and runs the following command in that same call.
    if (framesToWait_ > 0 && --framesToWait_ > 0) {
        return state_;
    }
    while (next_ < script_.commands.size()) {
        // Moved on before the command runs, so CurrentLine finds the running or waiting command at
        // next_ - 1.
        const ScriptCommand& command = script_.commands[next_++];
        if (!Execute(command)) {
            return state_ = State::Failed;
        }
        // Execute does nothing for quit; the script is ended here, and commands after it are not
        // run.
        if (std::holds_alternative<ScriptCommand::Quit>(command.action)) {
            Log::Infof("[Automation] line {}: quit", command.line);
            return state_ = State::Quit;
        }
        // 'frames 0' leaves the count at 0, so the loop carries on within the same frame.
        if (framesToWait_ > 0) {
            return state_;
        }
    }
    Log::Info("[Automation] script finished");
    return state_ = State::Finished;
}

// Gives 0 for an empty script, the first command's line before anything has run, and the last
// command's line once all have run.
int ScriptRunner::CurrentLine() const {
    if (script_.commands.empty()) {
        return 0;
    }
    std::size_t index = next_ == 0 ? 0 : next_ - 1;
    return script_.commands[std::min(index, script_.commands.size() - 1)].line;
}

nlohmann::ordered_json ScriptRunner::BuildDump() const {
    nlohmann::ordered_json dump = env_.hooks.BuildDump();
    if (env_.logTail) {
        dump["log"] = env_.logTail->ToJson();
    }
    return dump;
}

bool ScriptRunner::Execute(const ScriptCommand& command) {
    return std::visit(
        Overloaded{
            [&](const ScriptCommand::Frames& frames) {
                framesToWait_ = frames.count;
                return true;
            },
            [&](const ScriptCommand::Tap& tap) {
                env_.input.Click(PointerEvent{kMousePointer, tap.position});
                return true;
            },
            [&](const ScriptCommand::TapBottle& tap) {
                // Asked first, so a missing board is not reported as a missing bottle.
                if (!env_.hooks.HasBottleLocator()) {
                    return Fail(command, "no board is registered to find bottles on");
                }
                return ClickAt(command, env_.hooks.LocateBottle(tap.index),
                               "there is no bottle " + std::to_string(tap.index) + " on the board");
            },
            [&](const ScriptCommand::TapAnyBottle& tap) {
                const int count = env_.hooks.BottleCount();
                // An empty board is not a failure, and returning here also keeps the modulo below
                // from dividing by zero. With 3 bottles a pick of 7 taps bottle 1.
                if (count == 0) {
                    Log::Infof("[Automation] line {}: no bottle to tap", command.line);
                    return true;
                }
                return ClickAt(command, env_.hooks.LocateBottle(tap.pick % count), "the bottle went away");
            },
            [&](const ScriptCommand::ClickAny& click) {
                env_.hooks.ListButtons(buttons_);
                if (buttons_.empty()) {
                    Log::Infof("[Automation] line {}: no button to click", command.line);
                    return true;
                }
                // The pick wraps around: 5 with four buttons clicks the one at index 1. The list
                // is not empty here, so the modulo is defined.
                env_.input.Click(PointerEvent{
                    kMousePointer, buttons_[static_cast<std::size_t>(click.pick) % buttons_.size()]});
                return true;
            },
            [&](const ScriptCommand::Click& click) {
                if (!env_.hooks.HasElementLocator()) {
                    return Fail(command, "no UI is registered to find elements in");
                }
                return ClickAt(command, env_.hooks.LocateElement(click.page, click.path),
                               "no UI element " + click.page + "/" + click.path + " is on screen");
            },
            [&](const ScriptCommand::Type& type) {
                // Text that nothing accepts is only a warning, and the script goes on.
                if (!env_.input.Text(type.text)) {
                    Log::Warningf("[Automation] line {}: no input field took the typed text", command.line);
                }
                return true;
            },
            [&](const ScriptCommand::Key& key) {
                env_.input.Key(key.press);
                return true;
            },
            [&](const ScriptCommand::Screenshot& shot) { return SaveScreenshot(command, shot.file); },
            [&](const ScriptCommand::Dump& dump) { return WriteDump(command, dump.file); },
            [&](const ScriptCommand::Pause&) {
                SendToBackground(env_.app);
                return true;
            },
            [&](const ScriptCommand::Resume&) {
                BringToForeground(env_.app);
                return true;
            },
            [&](const ScriptCommand::Quit&) { return true; },
            [&](const ScriptCommand::Extension& extension) {
                // The command stores just the name, so a handler that was registered again after
                // parsing is the one that runs. An unknown name or an empty run function fails
                // with the general message.
                const ScriptExtensions::Command* registered = ScriptExtensions::Find(extension.name);
                std::string whyNot;
                if (!registered || !registered->run || !registered->run(extension.args, whyNot)) {
                    return Fail(command,
                                command.text + ": " + (whyNot.empty() ? "could not be carried out" : whyNot));
                }
                return true;
            },
            [&](const Expectation& expectation) {
                // Each expect builds a new dump, so it sees the state at this point of the script.
                Expectation::Outcome outcome = expectation.Check(BuildDump());
                if (!outcome.passed) {
                    return Fail(command, expectation.DescribeFailure(outcome));
                }
                return true;
            },
        },
        command.action);
}

// Returns false in every case, so callers can log and give up in one statement.
bool ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
    Log::Errorf("[Automation] line {}: {}", command.line, why);
    return false;
}

// An empty position means the target was not found, and the log then shows the script line first:
// 'tap-bottle 9: there is no bottle 9 on the board'.
bool ScriptRunner::ClickAt(const ScriptCommand& command, std::optional<glm::vec2> position,
                           const std::string& what) {
    if (!position) {
        return Fail(command, command.text + ": " + what);
    }
    env_.input.Click(PointerEvent{kMousePointer, *position});
    return true;
}

bool ScriptRunner::WriteDump(const ScriptCommand& command, const std::filesystem::path& file) {
    std::filesystem::path target = Under(env_.dumpDir, file);
    std::error_code error;
    if (target.has_parent_path()) {
        // The error code keeps this from throwing. If the folder could not be made, the stream
        // below fails to open and the check after it reports that.
        std::filesystem::create_directories(target.parent_path(), error);
    }
    const nlohmann::ordered_json dump = BuildDump();
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << dump.dump(2) << '\n';
    // Closing flushes the buffer, so a failed last write, on a full disk say, also shows in the
    // check.
    out.close();
    if (!out) {
        return Fail(command, "cannot write the state dump to " + target.string());
    }
    ReportDump(dump);
    Log::Infof("[Automation] line {}: state dump written to {}", command.line, target.string());
    return true;
}

// A failed save ends the script like a failed expect, with the display's own error text in the
// log.
bool ScriptRunner::SaveScreenshot(const ScriptCommand& command, const std::filesystem::path& file) {
    std::filesystem::path target = Under(env_.screenshotDir, file);
    std::string error;
    if (!env_.display.SavePng(target, error)) {
        return Fail(command, "cannot save the screenshot " + target.string() + ": " + error);
    }
    Log::Infof("[Automation] line {}: screenshot saved to {}", command.line, target.string());
    return true;
}

}  // namespace engine

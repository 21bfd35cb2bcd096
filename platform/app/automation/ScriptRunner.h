#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Display.h"
#include "platform/app/FrameDriver.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/app/automation/LogTail.h"
#include "platform/app/automation/Script.h"
#include "platform/input/InputRouter.h"

namespace engine {

// Plays a parsed script against the running game, one step after each frame is drawn and
// before it is presented, so screenshots catch exactly that frame. The first commands run after
// the first frame. Input goes through the same router the window feeds.
class ScriptRunner {
public:
    struct Environment {
        InputRouter& input;
        Display& display;
        FrameDriver& app;
        const AutomationHooks& hooks;
        const LogTail* logTail = nullptr;  // the dump's "log" section, when there is one
        std::filesystem::path screenshotDir;
        std::filesystem::path dumpDir;
    };

    enum class State {
        Running,   // waiting for frames to pass
        Finished,  // every command ran
        Quit,      // the script said quit
        Failed,    // an expect failed or a command could not be carried out: exit status 1
    };

    ScriptRunner(Script script, Environment environment);

    // Runs every command that is due after this frame; stops at the next one that waits.
    State AfterFrame();

    State Current() const { return state_; }
    // The line of the command running or waiting, for "stopped at line N" reports.
    int CurrentLine() const;

    // The state dump the script sees: every section of the hooks, then the log tail.
    nlohmann::ordered_json BuildDump() const;

private:
    // False when the command failed; the reason has been logged.
    bool Execute(const ScriptCommand& command);
    bool Fail(const ScriptCommand& command, const std::string& why);
    bool ClickAt(const ScriptCommand& command, std::optional<glm::vec2> position, const std::string& what);
    bool WriteDump(const ScriptCommand& command, const std::filesystem::path& file);
    bool SaveScreenshot(const ScriptCommand& command, const std::filesystem::path& file);

    Script script_;
    Environment env_;
    std::size_t next_ = 0;
    std::int64_t framesToWait_ = 0;
    State state_ = State::Running;
    std::vector<glm::vec2> buttons_;  // click-any's candidates, kept to spare an allocation a click
};

}  // namespace engine

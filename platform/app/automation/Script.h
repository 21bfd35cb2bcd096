#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/app/automation/Expectation.h"
#include "platform/input/KeyPress.h"

namespace engine {

// One line of an automation script, parsed.
struct ScriptCommand {
    struct Frames {  // frames N, and wait S as whole frames of 1/60 s
        std::int64_t count = 0;
    };
    struct Tap {
        glm::vec2 position{0.0f, 0.0f};
    };
    struct TapBottle {
        int index = 0;
    };
    struct TapAnyBottle {  // tap-any-bottle N: board bottle N modulo the bottle count
        int pick = 0;
    };
    struct ClickAny {  // click-any N: button N modulo the buttons a click can reach now
        int pick = 0;
    };
    struct Click {
        std::string page;
        std::string path;
    };
    struct Type {
        std::string text;
    };
    struct Key {
        KeyPress press;
    };
    struct Screenshot {
        std::filesystem::path file;
    };
    struct Dump {
        std::filesystem::path file;
    };
    struct Pause {};
    struct Resume {};
    struct Quit {};
    struct Extension {  // a command registered with ScriptExtensions
        std::string name;
        std::vector<std::string> args;
    };
    using Action = std::variant<Frames, Tap, TapBottle, TapAnyBottle, ClickAny, Click, Type, Key, Screenshot,
                                Dump, Pause, Resume, Quit, Expectation, Extension>;

    int line = 0;      // 1-based line number in the file
    std::string text;  // the line as written, for messages
    Action action;
};

struct ScriptError {
    int line = 0;  // 0 when the file itself is the problem
    std::string message;

    std::string Describe() const;  // "line 7: unknown command 'tapp'"
};

// A whole script, parsed before anything of it runs so that a typo on line 40 does not show up
// after a minute of play.
struct Script {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;  // every bad line; a script with errors must not run

    bool Ok() const { return errors.empty(); }

    static Script Parse(std::string_view text);
    static Script Load(const std::filesystem::path& file);
};

// Seconds of real time as whole frames of 1/60 s, rounded up (0.01 s is one frame).
std::int64_t FramesForSeconds(double seconds);

}  // namespace engine

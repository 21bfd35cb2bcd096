/*
 * Turns script text into typed commands and a list of errors, without running anything.
 * Script::Load reads the whole file and passes it to Script::Parse, which cuts it into lines,
 * skips blanks and comments and gives the others to ParseLine. That picks a parser by the first
 * word, and the parser answers with a LineParse that holds either an action or a message. A bad
 * line does not stop the parse, so one pass collects the errors of the whole script. The helpers
 * work on views into the caller's text, while finished commands own copies of what they need.
 */
#include "platform/app/automation/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "platform/app/automation/ScriptExtensions.h"

namespace engine {
namespace {

// '\n' is left out because Parse has already split on it. '\r' must count: files are read in
// binary, so a line ending in CR LF still carries the '\r' until it is trimmed.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into the same buffer, and text made up of blanks gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Trimming on each pass keeps runs of blanks from making empty words: " 270   480 " gives "270"
// and "480". The words point into text and must not outlive its buffer.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        text = Trim(text);
        if (text.empty()) {
            return words;
        }
        // After the trim the first character is not blank, so end is at least 1 and each pass
        // shortens the text.
        std::size_t end = 0;
        while (end < text.size() && !IsSpace(text[end])) {
            ++end;
        }
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
}

// The word up to the first blank and the trimmed rest of the line.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    text = Trim(text);
    std::size_t end = 0;
    while (end < text.size() && !IsSpace(text[end])) {
        ++end;
    }
    // The rest keeps its inner blanks, which is why click, type and expect read it instead of the
    // split words.
    return {text.substr(0, end), Trim(text.substr(end))};
}

// The whole word must be a number that fits the type, so "60x", "+5", an empty word and an
// overflow all give nullopt.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view word) {
    Number value{};
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    // from_chars also reads "inf" and "nan". A NaN would slip through the callers' range checks,
    // since every < or > with it is false.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// The text must be longer than the suffix, so "shot.PNG" matches ".png" but a bare ".png" does
// not.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() > suffix.size() &&
           std::ranges::equal(text.substr(text.size() - suffix.size()), suffix, [](char a, char b) {
               // tolower is undefined for negative values, which bytes above 127 become where char
               // is signed.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Reading one line: either the action or why it is wrong.
struct LineParse {
    // Set exactly when the line was good; Parse decides by this and not by an empty error.
    std::optional<ScriptCommand::Action> action;
    std::string error;
};

LineParse Fail(std::string message) {
    return LineParse{std::nullopt, std::move(message)};
}

LineParse Ok(ScriptCommand::Action action) {
    return LineParse{std::move(action), {}};
}

// Joins the words from index `from` with single blanks, whatever stood between them: 60, 5, 6 from
// index 1 gives '5 6'.
std::string Quoted(const std::vector<std::string_view>& words, std::size_t from) {
    std::string joined;
    for (std::size_t i = from; i < words.size(); ++i) {
        joined += (i > from ? " " : "") + std::string(words[i]);
    }
    return "'" + joined + "'";
}

// Comments live on their own lines, so '#' after a command is a mistake worth a hint.
std::string ExtraWords(std::string_view command, const std::vector<std::string_view>& words,
                       std::size_t from) {
    std::string message =
        fmt::format("{} takes no more than that, found extra {}", command, Quoted(words, from));
    // The callers make sure words[from] exists before they come here.
    if (!words[from].empty() && words[from].front() == '#') {
        message += " (comments go on their own line)";
    }
    return message;
}

// Zero is accepted and means no wait. The number is checked before the extra words, so 'frames x
// y' complains about x.
LineParse ParseFrames(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        return Fail("frames needs a number of frames, e.g. 'frames 60'");
    }
    auto count = ParseNumber<std::int64_t>(args[0]);
    if (!count || *count < 0) {
        return Fail(fmt::format("frames needs a whole number of frames from 0, got '{}'", args[0]));
    }
    if (args.size() > 1) {
        return Fail(ExtraWords("frames N", args, 1));
    }
    return Ok(ScriptCommand::Frames{*count});
}

// Becomes the same Frames action that frames gives, so the runner knows one kind of wait: 2.5 s
// turns into 150 frames.
LineParse ParseWait(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        return Fail("wait needs a number of seconds, e.g. 'wait 2.5'");
    }
    auto seconds = ParseNumber<double>(args[0]);
    // A day of frames is far beyond any test and keeps the frame count in range.
    if (!seconds || *seconds < 0.0 || *seconds > 86400.0) {
        return Fail(fmt::format("wait needs seconds from 0 to 86400, got '{}'", args[0]));
    }
    if (args.size() > 1) {
        return Fail(ExtraWords("wait S", args, 1));
    }
    return Ok(ScriptCommand::Frames{FramesForSeconds(*seconds)});
}

// Fractions are fine. Only the lower bound is checked, because the size of the display is not
// known while parsing.
LineParse ParseTap(const std::vector<std::string_view>& args) {
    if (args.size() < 2) {
        return Fail("tap needs a pixel position, e.g. 'tap 270 480'");
    }
    auto x = ParseNumber<float>(args[0]);
    auto y = ParseNumber<float>(args[1]);
    if (!x || !y || *x < 0.0f || *y < 0.0f) {
        return Fail(fmt::format("tap needs two pixel coordinates from 0, got '{} {}'", args[0], args[1]));
    }
    if (args.size() > 2) {
        return Fail(ExtraWords("tap X Y", args, 2));
    }
    return Ok(ScriptCommand::Tap{glm::vec2(*x, *y)});
}

// How many bottles there are is known only at run time, so an index that is too high passes here
// and fails in the runner.
LineParse ParseTapBottle(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        return Fail("tap-bottle needs a bottle index, e.g. 'tap-bottle 0'");
    }
    auto index = ParseNumber<int>(args[0]);
    if (!index || *index < 0) {
        return Fail(fmt::format("tap-bottle needs a bottle index from 0, got '{}'", args[0]));
    }
    if (args.size() > 1) {
        return Fail(ExtraWords("tap-bottle I", args, 1));
    }
    return Ok(ScriptCommand::TapBottle{*index});
}

// tap-any-bottle N and click-any N: a pick from 0 that the game maps onto what is there.
template <typename Action>
LineParse ParsePick(std::string_view command, const std::vector<std::string_view>& args) {
    // A missing number and a malformed one end in the same message.
    auto pick = args.empty() ? std::nullopt : ParseNumber<int>(args[0]);
    if (!pick || *pick < 0) {
        return Fail(fmt::format("{} needs a number from 0, e.g. '{} 3'", command, command));
    }
    if (args.size() > 1) {
        return Fail(ExtraWords(fmt::format("{} N", command), args, 1));
    }
    return Ok(Action{*pick});
}

// Cuts at the first slash and leaves later ones in the path: 'Main/panel/btnUndo' gives page
// 'Main' and path 'panel/btnUndo'. Both halves must be non-empty, and either may contain blanks.
LineParse ParseClick(std::string_view rest) {
    std::size_t slash = rest.find('/');
    if (rest.empty() || slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size()) {
        return Fail(fmt::format("click needs PAGE/PATH, e.g. 'click Main/btnUndo', got '{}'", rest));
    }
    return Ok(ScriptCommand::Click{std::string(rest.substr(0, slash)), std::string(rest.substr(slash + 1))});
}

// Inner blanks and any '#' belong to the text. Blanks at either end are gone already, since the
// line was trimmed.
LineParse ParseType(std::string_view rest) {
    if (rest.empty()) {
        return Fail("type needs the text to type, e.g. 'type Zhang San'");
    }
    return Ok(ScriptCommand::Type{std::string(rest)});
}

// The key name is resolved while parsing, so a misspelt key stops the script before it starts. The
// chord has to be one word: 'key ctrl + z' is refused.
LineParse ParseKey(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        return Fail("key needs a key name, e.g. 'key Escape' or 'key ctrl+z'");
    }
    auto press = KeyPress::FromChord(args[0]);
    if (!press) {
        return Fail(fmt::format("key: unknown key '{}'", args[0]));
    }
    if (args.size() > 1) {
        return Fail(ExtraWords("key NAME", args, 1));
    }
    return Ok(ScriptCommand::Key{std::move(*press)});
}

// Shared by screenshot and dump; any command other than "screenshot" yields a Dump. The path is
// kept as written, and the runner decides which folder a relative one belongs to.
LineParse ParseFileCommand(std::string_view command, std::string_view extension,
                           const std::vector<std::string_view>& args) {
    if (args.empty() || !EndsWithIgnoringCase(args[0], extension)) {
        return Fail(fmt::format("{} needs a file name ending in {}, got {}", command, extension,
                                args.empty() ? std::string("nothing") : "'" + std::string(args[0]) + "'"));
    }
    if (args.size() > 1) {
        return Fail(ExtraWords(std::string(command) + " FILE", args, 1));
    }
    std::filesystem::path file{std::string(args[0])};
    if (command == "screenshot") {
        return Ok(ScriptCommand::Screenshot{std::move(file)});
    }
    return Ok(ScriptCommand::Dump{std::move(file)});
}

LineParse ParseExpect(std::string_view rest) {
    auto [pointer, afterPointer] = SplitFirstWord(rest);
    // The value is everything after the operator, blanks included. For '/board/moves == 3' the two
    // splits give '/board/moves', '==' and '3'.
    auto [opText, valueText] = SplitFirstWord(afterPointer);
    if (pointer.empty() || opText.empty() || valueText.empty()) {
        return Fail("expect needs POINTER OP VALUE, e.g. 'expect /board/moves == 3'");
    }
    if (pointer.front() != '/') {
        return Fail(fmt::format("expect: '{}' is not a JSON pointer (it starts with '/')", pointer));
    }
    // The pointer is built only to test its syntax. The library throws on a bad escape such as
    // '~2', and catching that here turns it into an error for this line instead of ending the
    // whole parse.
    try {
        (void)nlohmann::ordered_json::json_pointer(std::string(pointer));
    } catch (const nlohmann::json::exception& error) {
        return Fail(fmt::format("expect: '{}' is not a valid JSON pointer: {}", pointer, error.what()));
    }
    auto op = ParseCompareOp(opText);
    if (!op) {
        return Fail(fmt::format("expect: unknown comparison '{}' (use ==, !=, <, <=, >, >=)", opText));
    }
    return Ok(Expectation{std::string(pointer), *op, ParseExpectedValue(valueText)});
}

// The caller passes the finished action, which is handed back only when nothing follows the
// command.
LineParse ParseNoArguments(std::string_view command, const std::vector<std::string_view>& args,
                           ScriptCommand::Action action) {
    if (!args.empty()) {
        return Fail(ExtraWords(command, args, 0));
    }
    return Ok(std::move(action));
}

// Copies the words into strings, because the views die with the script text while the command
// lives on until it is run.
LineParse ParseExtension(const ScriptExtensions::Command& extension,
                         const std::vector<std::string_view>& words) {
    ScriptExtensions::Arguments args(words.begin(), words.end());
    // The check is optional. Without one any arguments pass, and the command itself has to judge
    // them when it runs.
    if (extension.check) {
        if (std::optional<std::string> problem = extension.check(args)) {
            return Fail(*problem);
        }
    }
    return Ok(ScriptCommand::Extension{extension.name, std::move(args)});
}

// Names are matched exactly, case included. The rest of the line is prepared both as raw text and
// as words, and each branch takes the form it needs.
LineParse ParseLine(std::string_view line) {
    auto [command, rest] = SplitFirstWord(line);
    std::vector<std::string_view> args = SplitWords(rest);
    if (command == "frames") {
        return ParseFrames(args);
    }
    if (command == "wait") {
        return ParseWait(args);
    }
    if (command == "tap") {
        return ParseTap(args);
    }
    if (command == "tap-bottle") {
        return ParseTapBottle(args);
    }
    if (command == "tap-any-bottle") {
        return ParsePick<ScriptCommand::TapAnyBottle>(command, args);
    }
    if (command == "click-any") {
        return ParsePick<ScriptCommand::ClickAny>(command, args);
    }
    if (command == "click") {
        return ParseClick(rest);
    }
    if (command == "type") {
        return ParseType(rest);
    }
    if (command == "key") {
        return ParseKey(args);
    }
    if (command == "screenshot") {
        return ParseFileCommand("screenshot", ".png", args);
    }
    if (command == "dump") {
        return ParseFileCommand("dump", ".json", args);
    }
    if (command == "expect") {
        return ParseExpect(rest);
    }
    if (command == "pause") {
        return ParseNoArguments("pause", args, ScriptCommand::Pause{});
    }
    if (command == "resume") {
        return ParseNoArguments("resume", args, ScriptCommand::Resume{});
    }
    if (command == "quit") {
        return ParseNoArguments("quit", args, ScriptCommand::Quit{});
    }
    // Asked after the built-in names, so an extension cannot take one of them over.
    if (const ScriptExtensions::Command* extension = ScriptExtensions::Find(command)) {
        return ParseExtension(*extension, args);
    }
    return Fail(fmt::format("unknown command '{}'", command));
}

}  // namespace

std::string ScriptError::Describe() const {
    return line > 0 ? fmt::format("line {}: {}", line, message) : message;
}

// Rounds up: 0.02 s is 1.2 frames and becomes 2, while 0 s stays at 0. The result must fit 64
// bits, which ParseWait ensures with its upper limit.
std::int64_t FramesForSeconds(double seconds) {
    // The tolerance keeps 0.1 s at 6 frames although 0.1 * 60 is a hair above 6 in binary.
    return static_cast<std::int64_t>(std::ceil(seconds * 60.0 - 1e-9));
}

Script Script::Parse(std::string_view text) {
    Script script;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        // The last line may lack a newline. It needs its own case, because npos + 1 wraps to 0 and
        // the loop would never end.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Counted before blank lines and comments are skipped, so the numbers match what an editor
        // shows.
        ++lineNumber;

        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        LineParse parsed = ParseLine(line);
        if (parsed.action) {
            script.commands.push_back(
                ScriptCommand{lineNumber, std::string(line), std::move(*parsed.action)});
        } else {
            script.errors.push_back(ScriptError{lineNumber, std::move(parsed.error)});
        }
    }
    return script;
}

Script Script::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Script script;
        script.errors.push_back(ScriptError{0, "cannot read the script " + file.string()});
        return script;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return Parse(content.str());
}

}  // namespace engine

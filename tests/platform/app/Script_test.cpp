/*
 * Parses automation scripts and checks the commands and errors that come out. A script has one
 * command per line; each good line becomes a ScriptCommand whose action is a variant, and each bad
 * one an error that carries its line number. Parsing goes on after an error, so that one pass
 * reports them all.
 */
#include "platform/app/automation/Script.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Parses a single line that must be valid and returns its action. Callers pick the alternative
// with std::get, which throws if the line became another kind of command.
ScriptCommand::Action ParseOne(const std::string& line) {
    Script script = Script::Parse(line);
    EXPECT_TRUE(script.Ok()) << line << ": " << (script.errors.empty() ? "" : script.errors[0].Describe());
    EXPECT_EQ(script.commands.size(), 1u) << line;
    return script.commands.at(0).action;  // throws, failing the test, when nothing was parsed
}

TEST(Script, ReadsEveryCommand) {
    auto frames = std::get<ScriptCommand::Frames>(ParseOne("frames 120"));
    EXPECT_EQ(frames.count, 120);
    EXPECT_EQ(std::get<ScriptCommand::Frames>(ParseOne("frames 0")).count, 0);

    auto tap = std::get<ScriptCommand::Tap>(ParseOne("tap 270 480.5"));
    EXPECT_EQ(tap.position.x, 270.0f);
    EXPECT_EQ(tap.position.y, 480.5f);

    EXPECT_EQ(std::get<ScriptCommand::TapBottle>(ParseOne("tap-bottle 3")).index, 3);

    auto click = std::get<ScriptCommand::Click>(ParseOne("click Main/Top/btnUndo"));
    EXPECT_EQ(click.page, "Main");
    // Only the first slash separates the page from the path, so later ones stay in the path.
    EXPECT_EQ(click.path, "Top/btnUndo");

    // Spaces around the text are dropped, but the one inside it is kept.
    EXPECT_EQ(std::get<ScriptCommand::Type>(ParseOne("type   Zhang San  ")).text, "Zhang San");

    auto key = std::get<ScriptCommand::Key>(ParseOne("key ctrl+z"));
    EXPECT_TRUE(key.press.Is("ctrl+z"));

    // The .png ending is accepted in capitals too, and the file name keeps its spelling.
    EXPECT_EQ(std::get<ScriptCommand::Screenshot>(ParseOne("screenshot shots/start.PNG")).file,
              std::filesystem::path("shots/start.PNG"));
    EXPECT_EQ(std::get<ScriptCommand::Dump>(ParseOne("dump state.json")).file,
              std::filesystem::path("state.json"));

    EXPECT_TRUE(std::holds_alternative<ScriptCommand::Pause>(ParseOne("pause")));
    EXPECT_TRUE(std::holds_alternative<ScriptCommand::Resume>(ParseOne("resume")));
    EXPECT_TRUE(std::holds_alternative<ScriptCommand::Quit>(ParseOne("quit")));

    // The value is the whole rest of the line, so the space inside the array does not end it.
    auto expect = std::get<Expectation>(ParseOne("expect /board/bottles/0/layers <= [1, 2]"));
    EXPECT_EQ(expect.pointer, "/board/bottles/0/layers");
    EXPECT_EQ(expect.op, CompareOp::LessEqual);
    EXPECT_EQ(expect.expected, nlohmann::ordered_json::parse("[1,2]"));
    // A bare word is not JSON and becomes a string, the same as if it were quoted.
    EXPECT_EQ(std::get<Expectation>(ParseOne("expect /pages/Main == Main")).expected, "Main");
    EXPECT_EQ(std::get<Expectation>(ParseOne("expect /level/mode == \"Normal\"")).expected, "Normal");
}

TEST(Script, WaitRoundsUpToWholeFramesOfASixtiethOfASecond) {
    // Seconds times 60, rounded up: 2.51 gives 150.6 and so 151, and 0.01 gives 0.6 and so 1.
    // Whole results such as 0.1 * 60 = 6 must not gain a frame, and zero stays zero.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"wait 1", 60},   {"wait 0.5", 30}, {"wait 0.1", 6},
        {"wait 0.01", 1}, {"wait 0", 0},    {"wait 2.51", 151},
    };
    for (const auto& [line, frames] : cases) {
        EXPECT_EQ(std::get<ScriptCommand::Frames>(ParseOne(line)).count, frames) << line;
    }
}

TEST(Script, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    Script script = Script::Parse("# start-up\n\n   \nframes 10\r\n  # indented comment\n\tquit\n");
    ASSERT_TRUE(script.Ok());
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[0].text, "frames 10");
    EXPECT_EQ(script.commands[1].line, 6);
}

TEST(Script, RejectsBadLinesNamingEachLine) {
    // Each message is a fragment that the error must contain. Command names are case-sensitive, a
    // comment cannot follow a command, and leftover words are refused instead of ignored. In a
    // JSON pointer "~" may only be followed by 0 or 1, so "/a~2b" is invalid.
    const std::pair<const char*, const char*> cases[] = {
        {"tapp 1 2", "unknown command 'tapp'"},
        {"Frames 10", "unknown command 'Frames'"},
        {"frames", "frames needs"},
        {"frames -1", "'-1'"},
        {"frames 1.5", "'1.5'"},
        {"frames 10 # let the splash pass", "comments go on their own line"},
        {"wait soon", "'soon'"},
        {"wait -1", "'-1'"},
        {"tap 10", "tap needs"},
        {"tap 10 y", "'10 y'"},
        {"tap -1 5", "from 0"},
        {"tap 1 2 3", "extra '3'"},
        {"tap-bottle", "tap-bottle needs"},
        {"tap-bottle -2", "'-2'"},
        {"tap-any-bottle", "tap-any-bottle needs"},
        {"click-any -1", "click-any needs"},
        {"click-any 3 4", "extra '4'"},
        {"click Main", "PAGE/PATH"},
        {"click /btnUndo", "PAGE/PATH"},
        {"click Main/", "PAGE/PATH"},
        {"type", "type needs"},
        {"key", "key needs"},
        {"key Escap", "unknown key 'Escap'"},
        {"key hyper+z", "unknown key"},
        {"screenshot shot.jpg", "ending in .png"},
        {"screenshot", "ending in .png"},
        {"dump state.txt", "ending in .json"},
        {"pause now", "extra 'now'"},
        {"quit 0", "extra '0'"},
        {"expect /board/moves", "POINTER OP VALUE"},
        {"expect board/moves == 3", "not a JSON pointer"},
        {"expect /a~2b == 3", "not a valid JSON pointer"},
        {"expect /board/moves =~ 3", "unknown comparison '=~'"},
    };
    for (const auto& [line, message] : cases) {
        Script script = Script::Parse(std::string("frames 1\n") + line + "\n");
        ASSERT_EQ(script.errors.size(), 1u) << line;
        EXPECT_EQ(script.errors[0].line, 2) << line;
        std::string described = script.errors[0].Describe();
        // Finding the prefix at position 0 means that the description starts with it.
        EXPECT_EQ(described.rfind("line 2: ", 0), 0u) << described;
        EXPECT_NE(described.find(message), std::string::npos) << line << " -> " << described;
    }
}

TEST(Script, ReportsEveryBadLineOfTheFile) {
    Script script = Script::Parse("frames 1\nbogus\nframes 2\nkey Nope\n");
    EXPECT_FALSE(script.Ok());
    // The valid line between the two bad ones must neither hide the second error nor add one.
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 2);
    EXPECT_EQ(script.errors[1].line, 4);
}

TEST(Script, AMissingFileIsAnError) {
    Script script = Script::Load("/no/such/folder/script.txt");
    // Load reports an unreadable file as an ordinary script error, so callers need to check only
    // one place.
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_NE(script.errors[0].Describe().find("cannot read the script"), std::string::npos);
}

}  // namespace
}  // namespace engine

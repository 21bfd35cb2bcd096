/*
 * Feeds argument lists to ParseCommandLine and checks both outcomes: filled options, or no options
 * with an exit status and a message. Help and bad input both leave the options empty and are told
 * apart by status 0 or 2 and by messageIsError. Parse turns a list of strings into the argc and
 * argv form for the parser tests. The last test covers the process-wide current options, which it
 * sets back to defaults.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

CommandLineResult Parse(std::vector<std::string> args) {
    // The first argument is the program name by convention, so the tests list only what follows
    // it.
    args.insert(args.begin(), "watersort");
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        // The pointers are taken after the insert, which may move the strings; the vector must not
        // change from here until the parser returns.
        argv.push_back(arg.c_str());
    }
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, DefaultsWithoutOptions) {
    CommandLineResult result = Parse({});
    ASSERT_TRUE(result.options);
    const LaunchOptions& o = *result.options;
    EXPECT_FALSE(o.headless);
    // One check for all optional values: a failure tells that one of them is set, not which.
    EXPECT_FALSE(o.dataDir || o.frames || o.script || o.screenshotDir || o.now || o.seed);
    EXPECT_EQ(o.size, (LaunchOptions::PixelSize{540, 960}));
    EXPECT_EQ(o.services, LaunchOptions::Services::Sdk);
    EXPECT_EQ(o.language, "Chinese");
    EXPECT_FALSE(o.gm);
}

TEST(CommandLine, EveryOptionIsStored) {
    // The parser refuses a script path that does not exist, so a file of the source tree stands in
    // for a script.
    std::string script = WATERSORT_SOURCE_DIR "/tests/platform/app/CMakeLists.txt";  // any existing file
    CommandLineResult result = Parse({"--data-dir",
                                      "/tmp/ws",
                                      "--headless",
                                      "--frames",
                                      "120",
                                      "--script",
                                      script,
                                      "--screenshot-dir",
                                      "shots",
                                      "--size",
                                      "300X400",
                                      "--now",
                                      "2024-02-29 23:59:58",
                                      "--seed",
                                      "4294967295",
                                      "--services",
                                      "dummy",
                                      "--lang",
                                      "English",
                                      "--gm"});
    ASSERT_TRUE(result.options) << result.message;
    const LaunchOptions& o = *result.options;
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/ws"));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.script, std::filesystem::path(script));
    EXPECT_EQ(o.screenshotDir, std::filesystem::path("shots"));
    // The size was given as "300X400", so the capital X is accepted as separator too.
    EXPECT_EQ(o.size, (LaunchOptions::PixelSize{300, 400}));
    ASSERT_TRUE(o.now);
    // A leap day that must survive the round trip; the same day in 2023 is among the refused
    // values below.
    EXPECT_EQ(o.now->ToString(), "2024-02-29 23:59:58");
    // The largest 32-bit value, 2^32 - 1. One more is refused below, so the seed neither wraps nor
    // is clamped.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.services, LaunchOptions::Services::Dummy);
    EXPECT_EQ(o.language, "English");
    EXPECT_TRUE(o.gm);
}

TEST(CommandLine, BadValuesExitWithStatusTwoNamingTheOption) {
    // The first word of each case is also what the error message must contain, be it an option
    // with a bad value, an unknown option or a stray word.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "0"},
        {"--frames", "ten"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "540x960x2"},
        {"--now", "2023-02-29 10:00:00"},
        {"--now", "2024-01-01"},
        {"--now", "2024-01-01 24:00:00"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--services", "ads"},
        {"--script", "/no/such/script.txt"},
        {"--lang", ""},
        {"--data-dir", ""},
        {"--fast"},
        {"stray"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        CommandLineResult result = Parse(args);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_TRUE(result.messageIsError);
        EXPECT_NE(result.message.find(args.front()), std::string::npos) << result.message;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndExitsZero) {
    CommandLineResult result = Parse({"--help"});
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_FALSE(result.messageIsError);
    for (const char* option : {"--data-dir", "--headless", "--frames", "--script", "--screenshot-dir",
                               "--size", "--now", "--seed", "--services", "--lang"}) {
        EXPECT_NE(result.message.find(option), std::string::npos) << option;
    }
}

TEST(LaunchOptions, CurrentKeepsWhatWasSet) {
    LaunchOptions options;
    options.language = "English";
    options.seed = 7;
    LaunchOptions::SetCurrent(options);
    EXPECT_EQ(LaunchOptions::Current().language, "English");
    EXPECT_EQ(LaunchOptions::Current().seed, 7u);
    // The current options outlive the test, so the defaults are put back for whatever runs next in
    // this process.
    LaunchOptions::SetCurrent({});
}

}  // namespace
}  // namespace engine

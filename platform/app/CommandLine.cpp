/*
 * Turns the program's arguments into LaunchOptions, or into a message and an exit status. The work
 * has two stages: CLI11 collects every value as text and runs a check on it, then the accepted
 * texts are converted with the same parsers the checks used. An option added here needs both
 * halves, and its check must refuse whatever its conversion cannot handle.
 */
#include "platform/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

// Equal to kExitUsageError in App.h but a separate constant, so the two have to be changed
// together.
constexpr int kUsageErrorStatus = 2;

// Accepts a text only if the whole of it is one number that fits the type. '12abc' stops early and
// is refused, and 4294967296 is out of range for a 32-bit unsigned number. Leading spaces and a
// plus sign are refused too, since from_chars does not skip them.
template <typename Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> ParseFrameCount(const std::string& text) {
    auto frames = ParseWhole<std::int64_t>(text);
    // '0' and '-5' are whole numbers that parse, and they are turned down here.
    return frames && *frames >= 1 ? frames : std::nullopt;
}

// A check whose complaint reads "--option: <why>, got '<value>'". It has no description of its
// own, so the help shows just the option's type name.
CLI::Validator Check(std::string why, bool (*accepts)(const std::string&)) {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the
    // complaint. The predicate is a plain function pointer, so the lambdas passed in cannot
    // capture anything.
    return CLI::Validator(
        [accepts, why](std::string& value) {
            return accepts(value) ? std::string() : why + ", got '" + value + "'";
        },
        "");
}

bool NotEmpty(const std::string& value) {
    return !value.empty();
}

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Water sort puzzle", "watersort");

    // Numbers and dates are bound as text as well, so a bad one is reported in Check's wording and
    // not as a conversion error of CLI11.
    std::string dataDir;
    bool headless = false;
    std::string frames;
    std::string script;
    std::string screenshotDir;
    // CLI11 checks only values given on the command line, so this default must itself be a size
    // that ParsePixelSize accepts; it is dereferenced below without a test.
    std::string size = "540x960";
    std::string now;
    std::string seed;
    std::string services = "sdk";
    std::string language = "Chinese";
    std::string webServer;
    std::string caFile;
    std::vector<std::string> remoteValues;
    bool gm = false;

    app.add_option("--data-dir", dataDir, "Persistent data folder (default: the user's data folder)")
        ->type_name("DIR")
        ->check(Check("expected a folder", NotEmpty));
    app.add_flag("--headless", headless,
                 "No window: offscreen frames of a fixed 1/60 s, as fast as possible");
    app.add_option("--frames", frames, "Stop after N frames")
        ->type_name("N")
        ->check(Check("expected a whole number of frames from 1",
                      [](const std::string& v) { return ParseFrameCount(v).has_value(); }));
    app.add_option("--script", script, "Run an automation script")
        ->type_name("FILE")
        ->check(Check("expected an existing script file", [](const std::string& v) {
            // The overload with an error code returns false for a path that cannot be examined,
            // where the other one would throw.
            std::error_code error;
            return std::filesystem::is_regular_file(v, error);
        }));
    app.add_option("--screenshot-dir", screenshotDir,
                   "Where screenshots are written (default: the data folder)")
        ->type_name("DIR")
        ->check(Check("expected a folder", NotEmpty));
    app.add_option("--size", size, "Window or offscreen size in pixels")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(Check("expected WIDTHxHEIGHT with sides from 1 to 16384",
                      [](const std::string& v) { return ParsePixelSize(v).has_value(); }));
    app.add_option("--now", now, "Start the device clock at this local time")
        ->type_name("\"YYYY-MM-DD HH:MM:SS\"")
        ->check(Check("expected a valid local time as \"YYYY-MM-DD HH:MM:SS\"",
                      [](const std::string& v) { return ParseLaunchDateTime(v).has_value(); }));
    app.add_option("--seed", seed, "Seed of the engine's random source")
        ->type_name("N")
        ->check(Check("expected a whole number from 0 to 4294967295",
                      [](const std::string& v) { return ParseWhole<std::uint32_t>(v).has_value(); }));
    app.add_option("--services", services, "Which service handlers the bootstrap binds")
        ->type_name("sdk|dummy")
        ->capture_default_str()
        ->check(
            Check("expected sdk or dummy", [](const std::string& v) { return v == "sdk" || v == "dummy"; }));
    // Only an empty name is refused; whether the language exists is not looked at here.
    app.add_option("--lang", language, "Language after start-up")
        ->type_name("NAME")
        ->capture_default_str()
        ->check(Check("expected a language name", NotEmpty));
    app.add_option("--web-server", webServer,
                   "Base address of the publisher's web server (default from AppConfig)")
        ->type_name("URL")
        ->check(Check("expected an http or https address", [](const std::string& v) {
            return v.starts_with("https://") || v.starts_with("http://");
        }));
    app.add_option("--ca-file", caFile,
                   "Also trust this certificate authority (PEM); verification is never off")
        ->type_name("FILE")
        ->check(Check("expected an existing certificate file", [](const std::string& v) {
            std::error_code error;
            return std::filesystem::is_regular_file(v, error);
        }));
    // Each --remote takes one value and repeats are gathered, so '--remote A=1 --remote B=2'
    // leaves two entries in that order.
    app.add_option("--remote", remoteValues,
                   "A remote value of the desktop SDK host for this run (repeatable)")
        ->type_name("KEY=VALUE")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(Check("expected KEY=VALUE",
                      [](const std::string& v) { return ParseRemoteValue(v).has_value(); }));

    app.add_flag("--gm", gm, "Turn the testers' debug console on for this run");

    try {
        // CLI11 reports a request for help by throwing as well, so the handler below serves both
        // --help and real errors.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        // Passing the streams makes CLI11 write into them instead of the console: help goes to the
        // first, complaints to the second.
        int status = app.exit(error, out, err);
        CommandLineResult result;
        // CLI11 has a different status for each kind of error; they all become 2, and only help
        // keeps 0. The options stay empty in both cases.
        result.exitStatus = status == 0 ? 0 : kUsageErrorStatus;
        result.messageIsError = status != 0;
        result.message = status == 0 ? out.str() : err.str();
        return result;
    }

    // Every value has passed its check, so the conversions below cannot fail.
    LaunchOptions options;
    // An empty text means the option was not given, and the field then keeps the default of
    // LaunchOptions. The same test guards the other optional values below.
    if (!dataDir.empty()) {
        options.dataDir = dataDir;
    }
    options.headless = headless;
    if (!frames.empty()) {
        options.frames = ParseFrameCount(frames);
    }
    if (!script.empty()) {
        options.script = script;
    }
    if (!screenshotDir.empty()) {
        options.screenshotDir = screenshotDir;
    }
    options.size = *ParsePixelSize(size);
    if (!now.empty()) {
        options.now = ParseLaunchDateTime(now);
    }
    if (!seed.empty()) {
        options.seed = ParseWhole<std::uint32_t>(seed);
    }
    // The check lets through just 'sdk' and 'dummy', so whatever is not 'dummy' here is 'sdk'.
    options.services = services == "dummy" ? LaunchOptions::Services::Dummy : LaunchOptions::Services::Sdk;
    options.language = language;
    if (!webServer.empty()) {
        options.webServer = webServer;
    }
    if (!caFile.empty()) {
        options.caFile = caFile;
    }
    // Entries keep their command-line order, and a repeated key is passed on as often as it was
    // given.
    for (const std::string& remote : remoteValues) {
        options.remoteValues.push_back(*ParseRemoteValue(remote));
    }
    options.gm = gm;
    return CommandLineResult{std::move(options), 0, {}, false};
}

}  // namespace engine

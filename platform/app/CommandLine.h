#pragma once

#include <optional>
#include <string>

#include "platform/app/LaunchOptions.h"

namespace engine {

// The outcome of reading the command line: either options to run with, or a message to print
// and a status to exit with (0 after --help, 2 for a bad or unknown option).
struct CommandLineResult {
    std::optional<LaunchOptions> options;
    int exitStatus = 0;
    std::string message;
    bool messageIsError = false;
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace engine

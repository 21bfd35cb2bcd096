#pragma once

#include <string>

namespace corvane {

// One message of the engine's log as the debug console keeps it.
struct LogData {
    std::string time;  // local time, "HH:mm:ss"
    std::string type;  // "Info", "Warning", "Error" or "Fatal"
    std::string message;
    std::string stackTrace;
};

}  // namespace corvane

/*
 * Keeps the latest log lines in memory, fed by a log subscription, and gives them as a JSON array,
 * oldest first.
 */
#include "platform/app/automation/LogTail.h"

namespace engine {

LogTail::LogTail(std::size_t capacity)
    : capacity_(capacity),
      subscription_([this](LogLevel level, std::string_view message) { Append(level, message); }) {}

void LogTail::Append(LogLevel level, std::string_view message) {
    // With no capacity, the size test below would pop from an empty queue.
    if (capacity_ == 0) {
        return;
    }
    // With capacity 3, a fourth line pushes out the first.
    if (lines_.size() == capacity_) {
        lines_.pop_front();
    }
    lines_.push_back("[" + std::string(LogLevelName(level)) + "] " + std::string(message));
}

nlohmann::ordered_json LogTail::ToJson() const {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const std::string& line : lines_) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace engine

#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <string>

#include "platform/base/Log.h"

namespace engine {

// The last lines of the engine's log, as "[Level] message", kept for the state dump.
class LogTail {
public:
    static constexpr std::size_t kDefaultCapacity = 100;

    explicit LogTail(std::size_t capacity = kDefaultCapacity);

    const std::deque<std::string>& Lines() const { return lines_; }
    nlohmann::ordered_json ToJson() const;

private:
    void Append(LogLevel level, std::string_view message);

    std::size_t capacity_;
    std::deque<std::string> lines_;
    ScopedLogSubscription subscription_;  // last: unsubscribes before the lines go
};

}  // namespace engine

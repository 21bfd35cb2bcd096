/*
 * Passes a message in turn to standard error, the open log file and the subscribers, all before
 * Write() returns. The subscribers, the id counter, the file and the standard error switch share
 * one state object, built on first use. So logging works before OpenFile() is called, though such
 * messages do not reach the file.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::vector<std::pair<Log::SubscriptionId, Log::Subscriber>> subscribers;
    Log::SubscriptionId nextId = 1;
    RotatingFile file;
    bool standardError = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Assertion:
            return "Assertion";
        case LogLevel::Exception:
            return "Exception";
    }
    return "Info";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.standardError) {
        // The precision arguments give the lengths, since a string_view need not end in a null
        // character.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
    }
    if (state.file.IsOpen()) {
        state.file.Append(fmt::format("[{}] {}\n", LogLevelName(level), message));
    }
    // A subscriber may unsubscribe itself while being called, so walk a copy.
    auto subscribers = state.subscribers;
    // Because of the copy, a subscriber removed during this message may still receive it, and one
    // added during it first hears the next.
    for (auto& [id, subscriber] : subscribers) {
        subscriber(level, message);
    }
}

Log::SubscriptionId Log::Subscribe(Subscriber subscriber) {
    LogState& state = State();
    // Ids count up and are not reused, so unsubscribing twice cannot remove someone else's
    // subscription.
    SubscriptionId id = state.nextId++;
    state.subscribers.emplace_back(id, std::move(subscriber));
    return id;
}

void Log::Unsubscribe(SubscriptionId id) {
    auto& subscribers = State().subscribers;
    std::erase_if(subscribers, [id](const auto& entry) { return entry.first == id; });
}

bool Log::OpenFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    LogState& state = State();
    state.file.Close();
    std::error_code error;
    // This error goes unread: if the folder is missing, the open below fails and the result says
    // so.
    std::filesystem::create_directories(path.parent_path(), error);
    state.file = RotatingFile(path, maxBytes);
    return state.file.IsOpen();
}

void Log::CloseFile() {
    State().file.Close();
}

void Log::SetStandardErrorEnabled(bool enabled) {
    State().standardError = enabled;
}

}  // namespace engine

#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/RotatingFile.h"

namespace engine {

enum class LogLevel : std::uint8_t { Info, Warning, Error, Assertion, Exception };

std::string_view LogLevelName(LogLevel level);

// The engine's log. Every message goes to standard error, to the log file once one is opened,
// and to every subscriber (the debug console is one). Main thread only.
class Log {
public:
    using Subscriber = std::function<void(LogLevel level, std::string_view message)>;
    using SubscriptionId = std::uint64_t;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename... Args>
    static void Infof(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warningf(fmt::format_string<Args...> format, Args&&... args) {
        Warning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }

    static SubscriptionId Subscribe(Subscriber subscriber);
    static void Unsubscribe(SubscriptionId id);

    // Appends every later message to this file (created with its folders), which is kept under
    // maxBytes by moving it to "<file>.1" when full (see RotatingFile). Returns false when the
    // file cannot be opened; standard error keeps working either way.
    static bool OpenFile(const std::filesystem::path& path,
                         std::uintmax_t maxBytes = RotatingFile::DefaultMaxBytes);
    static void CloseFile();

    // Standard error output can be silenced for noisy tests; the file and subscribers still get it.
    static void SetStandardErrorEnabled(bool enabled);
};

// Keeps a subscription for as long as it lives.
class ScopedLogSubscription {
public:
    explicit ScopedLogSubscription(Log::Subscriber subscriber) : id_(Log::Subscribe(std::move(subscriber))) {}
    ~ScopedLogSubscription() { Log::Unsubscribe(id_); }
    ScopedLogSubscription(const ScopedLogSubscription&) = delete;
    ScopedLogSubscription& operator=(const ScopedLogSubscription&) = delete;

private:
    Log::SubscriptionId id_;
};

}  // namespace engine

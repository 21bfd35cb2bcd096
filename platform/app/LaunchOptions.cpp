/*
 * Turns command-line text into checked values and holds the one set of launch options the process
 * shares. The size and date parsers give nothing at the first part that does not fit and accept no
 * leftover text. SetCurrent overwrites the stored object in place, so a reference taken earlier
 * from Current shows the new values.
 */
#include "platform/app/LaunchOptions.h"

#include <charconv>
#include <chrono>
#include <utility>

namespace engine {
namespace {

// Built on first use, so Current() gives the struct's defaults until SetCurrent is called.
LaunchOptions& Stored() {
    static LaunchOptions options;
    return options;
}

// A run of exactly `digits` decimal digits at the front of `text`, consumed.
std::optional<int> TakeDigits(std::string_view& text, std::size_t digits) {
    // The prefix is removed only after every digit has passed, so a failed call leaves `text` as
    // it was.
    if (text.size() < digits) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    text.remove_prefix(digits);
    return value;
}

bool TakeChar(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

std::optional<int> ParseDimension(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "540px"; overflow comes back as an error, and a
    // negative number falls below 1.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 16384) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

const LaunchOptions& LaunchOptions::Current() {
    return Stored();
}

void LaunchOptions::SetCurrent(LaunchOptions options) {
    Stored() = std::move(options);
}

std::optional<LaunchOptions::PixelSize> ParsePixelSize(std::string_view text) {
    std::size_t separator = text.find_first_of("xX");
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    // The split is at the first x, so "1x2x3" leaves "2x3" as the height, which is refused.
    auto width = ParseDimension(text.substr(0, separator));
    auto height = ParseDimension(text.substr(separator + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return LaunchOptions::PixelSize{*width, *height};
}

std::optional<std::pair<std::string, std::string>> ParseRemoteValue(std::string_view text) {
    // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c".
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return std::nullopt;
    }
    return std::pair{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

std::optional<LocalDateTime> ParseLaunchDateTime(std::string_view text) {
    auto year = TakeDigits(text, 4);
    if (!year || !TakeChar(text, '-')) {
        return std::nullopt;
    }
    auto month = TakeDigits(text, 2);
    if (!month || !TakeChar(text, '-')) {
        return std::nullopt;
    }
    auto day = TakeDigits(text, 2);
    if (!day || !TakeChar(text, ' ')) {
        return std::nullopt;
    }
    auto hour = TakeDigits(text, 2);
    if (!hour || !TakeChar(text, ':')) {
        return std::nullopt;
    }
    auto minute = TakeDigits(text, 2);
    if (!minute || !TakeChar(text, ':')) {
        return std::nullopt;
    }
    auto second = TakeDigits(text, 2);
    if (!second || !text.empty()) {
        return std::nullopt;
    }
    std::chrono::year_month_day date{std::chrono::year(*year),
                                     std::chrono::month(static_cast<unsigned>(*month)),
                                     std::chrono::day(static_cast<unsigned>(*day))};
    // Digit counts alone would let through 2023-02-30 or month 13; ok() refuses both. A leap
    // second written as 60 is refused too.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return LocalDateTime::FromParts(*year, *month, *day, *hour, *minute, *second);
}

}  // namespace engine

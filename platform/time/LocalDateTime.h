#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A wall-clock date and time on the device, in local terms, to the second. Kept as seconds on a
// time line whose "epoch" is 1970-01-01 00:00:00 local, so arithmetic never meets time zones or
// daylight saving: the game only asks "what day is it here" and "how long ago".
class LocalDateTime {
public:
    using Seconds = std::chrono::seconds;

    LocalDateTime() = default;  // 1970-01-01 00:00:00
    // Out-of-range parts (month 13, day 32, hour 24 ...) roll over into the next unit.
    static LocalDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                   int second = 0);
    // "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD"; nothing when malformed or not a real date.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    static LocalDateTime FromSecondsSinceEpoch(std::int64_t seconds);

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    DayOfWeek WeekDay() const;
    int DayOfYear() const;  // 1..366

    // Midnight of the same day.
    LocalDateTime Date() const;
    LocalDateTime AddSeconds(std::int64_t seconds) const {
        return LocalDateTime(sinceEpoch_ + Seconds(seconds));
    }
    LocalDateTime AddDays(int days) const { return AddSeconds(std::int64_t{days} * 86400); }
    std::int64_t SecondsSinceEpoch() const { return sinceEpoch_.count(); }

    // "YYYY-MM-DD HH:MM:SS"
    std::string ToString() const;

    friend LocalDateTime operator+(LocalDateTime at, Seconds span) {
        return LocalDateTime(at.sinceEpoch_ + span);
    }
    friend LocalDateTime operator-(LocalDateTime at, Seconds span) {
        return LocalDateTime(at.sinceEpoch_ - span);
    }
    friend Seconds operator-(LocalDateTime later, LocalDateTime earlier) {
        return later.sinceEpoch_ - earlier.sinceEpoch_;
    }
    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;

private:
    explicit LocalDateTime(Seconds sinceEpoch) : sinceEpoch_(sinceEpoch) {}
    std::chrono::year_month_day Ymd() const;
    std::chrono::hh_mm_ss<Seconds> TimeOfDay() const;

    Seconds sinceEpoch_{0};
};

}  // namespace engine

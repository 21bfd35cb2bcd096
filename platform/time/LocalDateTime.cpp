/*
 * Does the calendar work for a time held as a single count of seconds. FromParts folds the parts
 * into that count; Ymd and TimeOfDay split it again at midnight, and the getters read from those
 * two. Parse checks its text before calling FromParts, which would roll a bad date over instead of
 * refusing it. The std::chrono day types serve as a plain calendar here, with no time zone
 * applied.
 */
#include "platform/time/LocalDateTime.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::sys_days;

// Accepts a field only when all `width` characters are digits: the end check refuses "1-", and the
// sign check refuses "-1", which from_chars would take.
bool ReadNumber(std::string_view text, std::size_t offset, std::size_t width, int& out) {
    if (offset + width > text.size()) {
        return false;
    }
    const char* first = text.data() + offset;
    const char* last = first + width;
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc{} && end == last && *first != '-' && *first != '+';
}

}  // namespace

LocalDateTime LocalDateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // Month overflow is folded into the year first; day, hour, minute and second then simply
    // add up on the time line.
    int monthIndex = month - 1;
    // Division rounded down, so that months below 1 borrow from the year. Month 13 has index 12
    // and carries 1, giving January of the next year; month 0 has index -1 and carries -1, giving
    // December of the year before.
    int yearCarry = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    monthIndex -= yearCarry * 12;
    std::chrono::year_month_day firstOfMonth{std::chrono::year{year + yearCarry},
                                             std::chrono::month{static_cast<unsigned>(monthIndex + 1)},
                                             std::chrono::day{1}};
    // Only the first of the month has to be a real date; 32 January becomes 31 days after the 1st,
    // which is 1 February.
    auto dayStart = sys_days{firstOfMonth} + days{day - 1};
    auto at = dayStart.time_since_epoch() + std::chrono::hours{hour} + std::chrono::minutes{minute} +
              Seconds{second};
    return LocalDateTime(std::chrono::duration_cast<Seconds>(at));
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length is tested first, so indexing the separators stays within the text.
    bool dateOk = text.size() >= 10 && ReadNumber(text, 0, 4, year) && text[4] == '-' &&
                  ReadNumber(text, 5, 2, month) && text[7] == '-' && ReadNumber(text, 8, 2, day);
    if (!dateOk) {
        return std::nullopt;
    }
    // A bare date leaves the time at midnight; any other length than 19 is refused.
    if (text.size() != 10) {
        bool timeOk = text.size() == 19 && text[10] == ' ' && ReadNumber(text, 11, 2, hour) &&
                      text[13] == ':' && ReadNumber(text, 14, 2, minute) && text[16] == ':' &&
                      ReadNumber(text, 17, 2, second);
        // Only upper limits are needed, because ReadNumber lets no negative number through.
        if (!timeOk || hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
    }
    std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                    std::chrono::day{static_cast<unsigned>(day)}};
    // Refuses dates such as 2023-02-29, which FromParts would turn into 1 March.
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return FromParts(year, month, day, hour, minute, second);
}

LocalDateTime LocalDateTime::FromSecondsSinceEpoch(std::int64_t seconds) {
    return LocalDateTime(Seconds(seconds));
}

std::chrono::year_month_day LocalDateTime::Ymd() const {
    // Floor rather than truncation keeps times before 1970 on their own day: second -1 belongs to
    // 1969-12-31.
    return std::chrono::year_month_day{floor<days>(sys_days{} + sinceEpoch_)};
}

std::chrono::hh_mm_ss<LocalDateTime::Seconds> LocalDateTime::TimeOfDay() const {
    auto dayStart = floor<days>(sys_days{} + sinceEpoch_);
    // The floored day start keeps the remainder within 0 to 86399, so second -1 reads as 23:59:59.
    return std::chrono::hh_mm_ss<Seconds>{(sys_days{} + sinceEpoch_) - dayStart};
}

int LocalDateTime::Year() const {
    return static_cast<int>(Ymd().year());
}
int LocalDateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Ymd().month()));
}
int LocalDateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Ymd().day()));
}
int LocalDateTime::Hour() const {
    return static_cast<int>(TimeOfDay().hours().count());
}
int LocalDateTime::Minute() const {
    return static_cast<int>(TimeOfDay().minutes().count());
}
int LocalDateTime::Second() const {
    return static_cast<int>(TimeOfDay().seconds().count());
}

DayOfWeek LocalDateTime::WeekDay() const {
    // c_encoding() counts from Sunday as 0, so the cast relies on the order of DayOfWeek.
    return static_cast<DayOfWeek>(std::chrono::weekday{floor<days>(sys_days{} + sinceEpoch_)}.c_encoding());
}

int LocalDateTime::DayOfYear() const {
    auto ymd = Ymd();
    auto newYear = sys_days{ymd.year() / std::chrono::January / 1};
    // 1 January is 0 days from itself, hence the + 1; 1 February gives 32.
    return static_cast<int>((sys_days{ymd} - newYear).count()) + 1;
}

LocalDateTime LocalDateTime::Date() const {
    auto dayStart = floor<days>(sys_days{} + sinceEpoch_);
    return LocalDateTime(std::chrono::duration_cast<Seconds>(dayStart.time_since_epoch()));
}

std::string LocalDateTime::ToString() const {
    // The zero padding keeps fields at the fixed offsets Parse expects, for years 0 to 9999.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

}  // namespace engine

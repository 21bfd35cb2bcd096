/*
 * Decides whether a date counts as a holiday or weekend by looking up its text in two sets, and by
 * its weekday. Current supplies the calendar, either from the asset, which from_json fills through
 * DateList, or from the built-in lists. The lookups depend on DateKey writing the same
 * ten-character form that DateList demands of the entries.
 */
#include "framework/compliance/MinorsPlayCalendar.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"

namespace corvane {
namespace {

std::set<std::string, std::less<>> DateList(const nlohmann::ordered_json& json, const char* member) {
    std::set<std::string, std::less<>> dates;
    // A missing member throws, so the asset must carry both lists, even when one is empty.
    for (const auto& entry : json.at(member)) {
        const std::string text = entry.get<std::string>();
        // The length is tested as well because lookups compare text: an entry "2021-1-1" would
        // never equal the key "2021-01-01".
        if (text.size() != 10 || !engine::LocalDateTime::Parse(text)) {
            throw std::invalid_argument(fmt::format("{}: \"{}\" is not a yyyy-MM-dd date", member, text));
        }
        dates.insert(text);
    }
    return dates;
}

}  // namespace

// Zero padding makes text order the same as date order, which ListsYear relies on.
std::string DateKey(engine::LocalDateTime at) {
    return fmt::format("{:04}-{:02}-{:02}", at.Year(), at.Month(), at.Day());
}

void from_json(const nlohmann::ordered_json& json, MinorsPlayCalendar& calendar) {
    calendar.holidays = DateList(json, "holidays");
    calendar.workingWeekends = DateList(json, "workingWeekends");
}

const MinorsPlayCalendar& MinorsPlayCalendar::Current() {
    static const MinorsPlayCalendar builtIn = BuiltIn2021();
    auto asset = engine::ConfigAssets::Load<MinorsPlayCalendar>(kResourcePath);
    if (!asset) {
        // The initialiser of a static local runs once, so repeated calls without the asset do not
        // repeat the warning.
        static const bool logged =
            (engine::Log::Warningf("MinorsPlayCalendar: no asset at '{}'; only 2021 is listed",
                                   kResourcePath),
             true);
        (void)logged;
        return builtIn;
    }
    // The asset cache keeps the loaded value for the run.
    return *asset;
}

MinorsPlayCalendar MinorsPlayCalendar::BuiltIn2021() {
    MinorsPlayCalendar calendar;
    calendar.holidays = {"2021-01-01", "2021-01-02", "2021-01-03", "2021-02-11", "2021-02-12", "2021-02-13",
                         "2021-02-14", "2021-02-15", "2021-02-16", "2021-02-17", "2021-04-03", "2021-04-04",
                         "2021-04-05", "2021-05-01", "2021-05-02", "2021-05-03", "2021-05-04", "2021-05-05",
                         "2021-06-12", "2021-06-13", "2021-06-14", "2021-09-19", "2021-09-20", "2021-09-21",
                         "2021-10-01", "2021-10-02", "2021-10-03", "2021-10-04", "2021-10-05", "2021-10-06",
                         "2021-10-07"};
    calendar.workingWeekends = {"2021-02-07", "2021-02-20", "2021-04-25", "2021-05-08",
                                "2021-09-18", "2021-09-26", "2021-10-09"};
    return calendar;
}

bool MinorsPlayCalendar::IsHoliday(engine::LocalDateTime at) const {
    return holidays.contains(DateKey(at));
}

bool MinorsPlayCalendar::IsWorkingWeekend(engine::LocalDateTime at) const {
    return workingWeekends.contains(DateKey(at));
}

bool MinorsPlayCalendar::ListsYear(int year) const {
    const std::string prefix = fmt::format("{:04}-", year);
    // "2021-" sorts just before "2021-01-01", so the first entry not below the prefix is the
    // year's earliest holiday if it has one. With only 2021 listed, 2022 reaches the end and gives
    // false.
    auto first = holidays.lower_bound(prefix);
    return first != holidays.end() && first->starts_with(prefix);
}

bool MinorsPlayCalendar::IsHolidayOrWeekend(engine::LocalDateTime at) const {
    // Tested first, so a holiday wins even over an entry for the same date among the working
    // weekends.
    if (IsHoliday(at)) {
        return true;
    }
    switch (at.WeekDay()) {
        case engine::DayOfWeek::Friday:
        case engine::DayOfWeek::Saturday:
        case engine::DayOfWeek::Sunday:
            // Saturday 2021-02-20 is in the built-in working list and gives false; Friday
            // 2021-02-19 is in neither list and gives true. Entries for Monday to Thursday have no
            // effect here.
            return !IsWorkingWeekend(at);
        default:
            return false;
    }
}

}  // namespace corvane

#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>

#include "platform/time/LocalDateTime.h"

namespace corvane {

// The public holidays and the weekend days that are working days, as the State Council announces
// them each year, from the configuration asset at kResourcePath. Dates are "yyyy-MM-dd". A year
// counts as listed when a holiday of it is listed (every year opens with New Year's Day); a date
// of a year that is not listed is judged by its weekday alone.
struct MinorsPlayCalendar {
    static constexpr std::string_view kResourcePath = "MinorsPlayCalendar";

    std::set<std::string, std::less<>> holidays;
    std::set<std::string, std::less<>> workingWeekends;

    // The asset, or the built-in 2021 lists when it is missing (logged once).
    static const MinorsPlayCalendar& Current();
    static MinorsPlayCalendar BuiltIn2021();

    bool IsHoliday(engine::LocalDateTime at) const;
    bool IsWorkingWeekend(engine::LocalDateTime at) const;
    bool ListsYear(int year) const;
    // A holiday; or a Friday, Saturday or Sunday that is not a working weekend.
    bool IsHolidayOrWeekend(engine::LocalDateTime at) const;
};

// "yyyy-MM-dd" of the date.
std::string DateKey(engine::LocalDateTime at);

// Lists of malformed dates throw, naming the entry.
void from_json(const nlohmann::ordered_json& json, MinorsPlayCalendar& calendar);

}  // namespace corvane

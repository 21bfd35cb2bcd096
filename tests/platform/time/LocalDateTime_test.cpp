/*
 * Checks the calendar type through its text form: dates are parsed or built from parts, shifted by
 * days, seconds or durations, and compared as strings. Parsing is strict and reports failure with
 * an empty result, while building from parts accepts out-of-range numbers and carries them over.
 */
#include "platform/time/LocalDateTime.h"

#include <gtest/gtest.h>

namespace {

using engine::DayOfWeek;
using engine::LocalDateTime;

TEST(LocalDateTimeTest, PartsRoundTripThroughText) {
    auto at = LocalDateTime::Parse("2024-02-29 23:59:58");
    ASSERT_TRUE(at);
    EXPECT_EQ(at->Year(), 2024);
    EXPECT_EQ(at->Month(), 2);
    EXPECT_EQ(at->Day(), 29);
    EXPECT_EQ(at->Hour(), 23);
    EXPECT_EQ(at->Minute(), 59);
    EXPECT_EQ(at->Second(), 58);
    EXPECT_EQ(at->WeekDay(), DayOfWeek::Thursday);
    // Counted from 1: 31 days of January plus 29 of February.
    EXPECT_EQ(at->DayOfYear(), 60);
    EXPECT_EQ(at->ToString(), "2024-02-29 23:59:58");
}

TEST(LocalDateTimeTest, ParseRejectsMalformedAndImpossibleDates) {
    for (const char* text :
         {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00", "2024-01-01 10:60:00",
          "2024-1-01 00:00:00", "2024-01-01T00:00:00", "2024-01-01 0:00:00", "", "garbage",
          "2024-01-01 00:00:00 extra", "-024-01-01"}) {
        EXPECT_FALSE(LocalDateTime::Parse(text)) << text;
    }
    auto dateOnly = LocalDateTime::Parse("2024-03-10");
    ASSERT_TRUE(dateOnly);
    EXPECT_EQ(dateOnly->ToString(), "2024-03-10 00:00:00");
}

TEST(LocalDateTimeTest, ArithmeticCrossesDayMonthAndYearEnds) {
    auto newYearsEve = LocalDateTime::FromParts(2023, 12, 31, 23, 0, 0);
    EXPECT_EQ((newYearsEve + std::chrono::hours(2)).ToString(), "2024-01-01 01:00:00");
    // One day reaches January 1, 31 more reach February 1, and the other 28 end on the leap day.
    EXPECT_EQ(newYearsEve.AddDays(60).ToString(), "2024-02-29 23:00:00");
    // 2023 has 365 days, so the same date one year earlier comes out.
    EXPECT_EQ(newYearsEve.AddSeconds(-86400 * 365).ToString(), "2022-12-31 23:00:00");
    auto later = LocalDateTime::FromParts(2024, 1, 2, 0, 30, 0);
    // One hour to midnight, all of January 1, then half an hour: 25.5 hours in seconds.
    EXPECT_EQ((later - newYearsEve).count(), 25 * 3600 + 1800);
    EXPECT_LT(newYearsEve, later);
    EXPECT_EQ(later.Date().ToString(), "2024-01-02 00:00:00");
    EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(later.SecondsSinceEpoch()), later);
}

TEST(LocalDateTimeTest, FromPartsRollsOverflowIntoTheNextUnit) {
    EXPECT_EQ(LocalDateTime::FromParts(2024, 13, 1).ToString(), "2025-01-01 00:00:00");
    EXPECT_EQ(LocalDateTime::FromParts(2024, 0, 1).ToString(), "2023-12-01 00:00:00");
    EXPECT_EQ(LocalDateTime::FromParts(2024, 1, 32).ToString(), "2024-02-01 00:00:00");
    // Carries run from the smallest unit up: 61 s gives 1 min 1 s, 62 min gives 1 h 2 min, and 26
    // h gives the next day at 02.
    EXPECT_EQ(LocalDateTime::FromParts(2024, 1, 1, 25, 61, 61).ToString(), "2024-01-02 02:02:01");
    // Lies before 1970, where a count from the Unix epoch is negative and careless division would
    // round the wrong way.
    EXPECT_EQ(LocalDateTime::FromParts(1969, 12, 31, 12).ToString(), "1969-12-31 12:00:00");
}

TEST(LocalDateTimeTest, WeekDaysOfAKnownWeek) {
    // 2024-06-09 was a Sunday.
    for (int offset = 0; offset < 7; ++offset) {
        // Ties the enum's numbers to Sunday = 0 up to Saturday = 6.
        EXPECT_EQ(static_cast<int>(LocalDateTime::FromParts(2024, 6, 9 + offset).WeekDay()), offset);
    }
}

}  // namespace

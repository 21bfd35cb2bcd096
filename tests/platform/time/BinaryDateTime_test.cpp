#include "platform/time/BinaryDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/time/TimeZone.h"

namespace engine {
namespace {

// Runs each test in a fixed zone: China Standard Time (UTC+8, no daylight saving), written as a
// POSIX rule so no zone database is needed.
class BinaryDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            savedZone_ = zone;
        }
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    void TearDown() override {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> savedZone_;
};

LocalDateTime At(int hour, int minute = 0, int second = 0) {
    return LocalDateTime::FromParts(2026, 12, 25, hour, minute, second);
}

// 2026-12-25 02:00:00 UTC in 100 ns ticks since year 1, with the local-time bit: what a save of
// another build holds for 10:00:00 in Beijing.
constexpr std::int64_t kTenInBeijing = -8584034428854775808;

TEST_F(BinaryDateTimeTest, LocalTimeIsStoredAsItsUtcMomentWithTheLocalMarker) {
    const std::int64_t binary = BinaryDateTime::FromLocal(At(10));
    EXPECT_EQ(binary, kTenInBeijing);
    const auto bits = static_cast<std::uint64_t>(binary);
    EXPECT_NE(bits & (std::uint64_t{1} << 63), 0u);
    EXPECT_EQ(bits & (std::uint64_t{1} << 62), 0u);
    EXPECT_EQ(binary & ((std::int64_t{1} << 62) - 1), 639'337'608'000'000'000);
}

TEST_F(BinaryDateTimeTest, ReadsBackTheLocalTimeOfEveryKind) {
    EXPECT_EQ(BinaryDateTime::ToLocal(kTenInBeijing), At(10));
    // A UTC-kind stamp of the same moment, and a wall-clock stamp of 10:00 with no zone.
    const std::int64_t utcKind = 639'337'608'000'000'000 | (std::int64_t{1} << 62);
    EXPECT_EQ(BinaryDateTime::ToLocal(utcKind), At(10));
    EXPECT_EQ(BinaryDateTime::ToLocal(BinaryDateTime::LocalTicksOf(At(10))), At(10));
    // Sub-second ticks are kept by ToLocalTicks and cut toward the past by ToLocal.
    EXPECT_EQ(BinaryDateTime::ToLocalTicks(kTenInBeijing + 5'000'000),
              BinaryDateTime::LocalTicksOf(At(10)) + 5'000'000);
    EXPECT_EQ(BinaryDateTime::ToLocal(kTenInBeijing + 5'000'000), At(10));
}

TEST_F(BinaryDateTimeTest, RoundTripsAcrossDaysAndZones) {
    for (const LocalDateTime at : {LocalDateTime::FromParts(2024, 2, 29, 0, 0, 1), At(23, 59, 59),
                                   LocalDateTime::FromParts(1999, 12, 31, 23, 0, 0)}) {
        EXPECT_EQ(BinaryDateTime::ToLocal(BinaryDateTime::FromLocal(at)), at) << at.ToString();
    }
    // Written in Beijing, read in London: the same instant, eight hours earlier on the clock.
    setenv("TZ", "GMT0", 1);
    tzset();
    EXPECT_EQ(BinaryDateTime::ToLocal(kTenInBeijing), At(2));
    EXPECT_EQ(TimeZone::UtcOffsetAtLocal(At(2)), 0);
}

}  // namespace
}  // namespace engine

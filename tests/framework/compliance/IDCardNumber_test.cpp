/*
 * Checks the ID number rules from the outside in: whole numbers through the manager's validity
 * check with the log line each one causes, then the province codes, birth dates and ages through
 * the id_card functions. The tests are tables of inputs and results and need no engine world.
 * LogLines records the log around a single check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/compliance/IDCardNumber.h"
#include "framework/compliance/RealNameAuthManager.h"
#include "platform/base/Log.h"

namespace corvane {
namespace {

using engine::LocalDateTime;

// Every line the log gets while the test runs, as "[Level] text".
class LogLines {
public:
    // Declared before the subscription, so it exists when the first line arrives and outlives the
    // callback. That callback holds this object's address, so the object must stay where it was
    // made.
    std::vector<std::string> lines;

private:
    engine::ScopedLogSubscription subscription_{[this](engine::LogLevel level, std::string_view message) {
        // Indexed by the level's numeric value, so the order must match the enum.
        static constexpr const char* kNames[] = {"Info", "Warning", "Error", "Assertion", "Exception"};
        lines.push_back(std::string("[") + kNames[static_cast<int>(level)] + "] " + std::string(message));
    }};
};

struct IdCase {
    const char* number;
    bool valid;
    const char* logLine;  // nullptr: no line at all
};

// The log lines show the order of the steps: length, digits, province, birthday, check character.
// A leading zero already fails as a digit error, and a wrong length fails without a line. Length
// is counted in characters: the eighteen Chinese ones take 54 bytes in UTF-8 yet reach the digit
// step.
TEST(IDCardNumber, EighteenCharacterNumbersAreCheckedStepByStepWithTheirLogLines) {
    const IdCase cases[] = {
        {"11010519491231002X", true, "[Info]  RealNameAuthManager CheckIDCard18 : 符合GB11643-1999标准"},
        {"11010519491231002x", true, "[Info]  RealNameAuthManager CheckIDCard18 : 符合GB11643-1999标准"},
        {"440301200808151233", true, "[Info]  RealNameAuthManager CheckIDCard18 : 符合GB11643-1999标准"},
        {"110105194912310020", false, "[Warning]  RealNameAuthManager CheckIDCard18 : 校验码验证错误"},
        {"11010519491231002Y", false, "[Error]  RealNameAuthManager CheckIDCard18 : 数字验证错误"},
        {"440301200808151234", false, "[Warning]  RealNameAuthManager CheckIDCard18 : 校验码验证错误"},
        {"010105200001011234", false, "[Error]  RealNameAuthManager CheckIDCard18 : 数字验证错误"},
        {"1101051949X2310020", false, "[Error]  RealNameAuthManager CheckIDCard18 : 数字验证错误"},
        {"100105200001011236", false, "[Error]  RealNameAuthManager CheckIDCard18 : 省份验证错误"},
        {"110105200002301237", false, "[Error]  RealNameAuthManager CheckIDCard18 : 生日验证错误"},
        {"110105200013011237", false, "[Error]  RealNameAuthManager CheckIDCard18 : 生日验证错误"},
        {"11010520000101123", false, nullptr},    // 17 characters
        {"1101052000010112", false, nullptr},     // 16
        {"1101052000010112345", false, nullptr},  // 19
        {"", false, nullptr},
        {"110105491231002", true, nullptr},  // the old 15 digits: no check character, no log
        {"110105490230002", false, nullptr},
        {"100105491231002", false, nullptr},
        {"11010549123100X", false, nullptr},
        {"一二三四五六七八九十一二三四五六七八", false,
         "[Error]  RealNameAuthManager CheckIDCard18 : 数字验证错误"},
    };
    for (const IdCase& c : cases) {
        // A new recorder for each number, so the matcher below sees that number's lines alone and
        // also fails on an extra one.
        LogLines log;
        EXPECT_EQ(RealNameAuthManager::IsIDValid(c.number), c.valid) << c.number;
        if (c.logLine) {
            EXPECT_THAT(log.lines, testing::ElementsAre(c.logLine)) << c.number;
        } else {
            EXPECT_THAT(log.lines, testing::IsEmpty()) << c.number;
        }
    }
}

TEST(IDCardNumber, EveryProvinceCodeAndNoOtherPasses) {
    const std::vector<int> codes{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                 44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
    int passed = 0;
    for (int code = 0; code < 100; ++code) {
        // Codes below ten are padded, so 7 is tried as 07.
        const std::string prefix = (code < 10 ? "0" : "") + std::to_string(code);
        const bool province = id_card::IsProvinceCode(prefix + "0000");
        EXPECT_EQ(province, std::ranges::find(codes, code) != codes.end()) << prefix;
        passed += province ? 1 : 0;
    }
    // Guards the table itself: a code listed twice would pass the comparison above but not match
    // this count.
    EXPECT_EQ(passed, 35);
    EXPECT_FALSE(id_card::IsProvinceCode("x1"));
}

TEST(IDCardNumber, TheOldNumbersReadTheirTwoDigitYearsInOneCentury) {
    // Years 30 to 99 fall in the 1900s and 00 to 29 in the 2000s, so 29 becomes 2029 and 30
    // becomes 1930. The number with seventeen characters fits neither form and has no date.
    EXPECT_EQ(id_card::BirthDate("110105491231002"), LocalDateTime::FromParts(1949, 12, 31));
    EXPECT_EQ(id_card::BirthDate("110105291231002"), LocalDateTime::FromParts(2029, 12, 31));
    EXPECT_EQ(id_card::BirthDate("110105301231002"), LocalDateTime::FromParts(1930, 12, 31));
    EXPECT_EQ(id_card::BirthDate("11010519491231002X"), LocalDateTime::FromParts(1949, 12, 31));
    EXPECT_EQ(id_card::BirthDate("11010519491231002"), std::nullopt);
}

TEST(IDCardNumber, AgeCountsWholeYearsByDayOfTheYear) {
    const LocalDateTime today = LocalDateTime::FromParts(2021, 10, 15, 20, 30);
    const std::pair<LocalDateTime, int> cases[] = {
        {LocalDateTime::FromParts(2003, 10, 16), 17},  // one day short of 18
        {LocalDateTime::FromParts(2003, 10, 15), 18}, {LocalDateTime::FromParts(2003, 10, 14), 18},
        {LocalDateTime::FromParts(2021, 10, 15), 0},  {LocalDateTime::FromParts(1949, 12, 31), 71},
    };
    // The years are subtracted and one is taken off if the birthday is still to come: 2021 - 2003
    // = 18, but 16 October lies after the 15th, so 17.
    for (const auto& [birth, age] : cases) {
        EXPECT_EQ(id_card::AgeOn(birth, today), age) << birth.ToString();
    }
}

}  // namespace
}  // namespace corvane

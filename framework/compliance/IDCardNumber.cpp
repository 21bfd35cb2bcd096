/*
 * Checks identity-card numbers by position: digits, province, birth date and, for the 18-character
 * form, the check character. IsIDValid picks the check by length, and the logging wrapper turns
 * the step that failed into a message. BirthDate and AgeOn work apart from those checks, sharing
 * only the date parsing. Nothing is stored, so the functions can be called in any order.
 */
#include "framework/compliance/IDCardNumber.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "platform/base/Log.h"

namespace corvane::id_card {
namespace {

// The x between codes stops a two-digit search from matching across neighbours: 37 and 46 written
// together would also contain 74, which is not in the list. The two literals join, so the last
// code is 91.
constexpr std::string_view kProvinceCodes =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x9"
    "1";
constexpr std::array<int, 17> kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, IsDigit);
}

int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The year comes separately because the text may start with four or two year digits; month and day
// are the last four characters in both forms. The text needs at least four characters, or the
// offset would wrap. "19900230" gives month 2 and day 30, which is no real date, so the result is
// empty. Year 0 is refused explicitly because the chrono calendar accepts it.
std::optional<engine::LocalDateTime> DateOf(std::string_view digits, int year) {
    if (!AllDigits(digits) || year < 1) {
        return std::nullopt;
    }
    const std::size_t at = digits.size() - 4;
    const int month = Number(digits.substr(at, 2));
    const int day = Number(digits.substr(at + 2, 2));
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok()) {
        return std::nullopt;
    }
    return engine::LocalDateTime::FromParts(year, month, day);
}

std::optional<engine::LocalDateTime> BirthDate18(std::string_view idCard) {
    const std::string_view digits = idCard.substr(6, 8);
    // The digits are tested before the call because the year argument is computed before DateOf
    // can run its own test, and Number assumes digits.
    return AllDigits(digits) ? DateOf(digits, Number(digits.substr(0, 4))) : std::nullopt;
}

std::optional<engine::LocalDateTime> BirthDate15(std::string_view idCard) {
    const std::string_view digits = idCard.substr(6, 6);
    return AllDigits(digits) ? DateOf(digits, FullYearOfTwoDigits(Number(digits.substr(0, 2))))
                             : std::nullopt;
}

}  // namespace

bool IsProvinceCode(std::string_view idCard) {
    // The digit test is needed because the list contains separators: without it "1x" would be
    // found.
    if (idCard.size() < 2 || !IsDigit(idCard[0]) || !IsDigit(idCard[1])) {
        return false;
    }
    return kProvinceCodes.find(idCard.substr(0, 2)) != std::string_view::npos;
}

// Needs at least 17 characters, all digits, since neither is tested here. For a 1 followed by
// sixteen 0s the sum is 7, and position 7 of the check characters is '5'; a remainder of 2 gives
// 'x'.
char CheckCharacter(std::string_view first17Digits) {
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i) {
        sum += (first17Digits[i] - '0') * kWeights[i];
    }
    return kCheckCharacters[static_cast<std::size_t>(sum % 11)];
}

Check18 CheckIDCard18(std::string_view idCard) {
    if (idCard.size() != 18) {
        return Check18::Digits;
    }
    // 17 digits worth at least 10^16 (no leading 0), then a digit or the check letter.
    const std::string_view first17 = idCard.substr(0, 17);
    const char last = idCard[17];
    if (!AllDigits(first17) || first17[0] == '0' || !(IsDigit(last) || last == 'x' || last == 'X')) {
        return Check18::Digits;
    }
    if (!IsProvinceCode(idCard)) {
        return Check18::Province;
    }
    if (!BirthDate18(idCard)) {
        return Check18::Birthday;
    }
    // CheckCharacter gives a lowercase x, so a typed capital is lowered before the comparison.
    const char lowered = last == 'X' ? 'x' : last;
    if (lowered != CheckCharacter(first17)) {
        return Check18::CheckCharacter;
    }
    return Check18::Passed;
}

// The order matters: length and digits are settled before characters are read at fixed positions.
// This form has no check character, so a mistyped sequence digit goes unnoticed.
bool CheckIDCard15(std::string_view idCard) {
    return idCard.size() == 15 && AllDigits(idCard) && idCard[0] != '0' && IsProvinceCode(idCard) &&
           BirthDate15(idCard).has_value();
}

bool CheckIDCard18WithLog(std::string_view idCard) {
    switch (CheckIDCard18(idCard)) {
        case Check18::Digits:
            engine::Log::Error(" RealNameAuthManager CheckIDCard18 : 数字验证错误");
            return false;
        case Check18::Province:
            engine::Log::Error(" RealNameAuthManager CheckIDCard18 : 省份验证错误");
            return false;
        case Check18::Birthday:
            engine::Log::Error(" RealNameAuthManager CheckIDCard18 : 生日验证错误");
            return false;
        case Check18::CheckCharacter:
            // A wrong check character refuses the number like the other failures, but is logged as
            // a warning, not an error.
            engine::Log::Warning(" RealNameAuthManager CheckIDCard18 : 校验码验证错误");
            return false;
        case Check18::Passed:
            break;
    }
    engine::Log::Info(" RealNameAuthManager CheckIDCard18 : 符合GB11643-1999标准");
    return true;
}

bool IsIDValid(std::string_view idNum) {
    std::size_t characters = 0;
    for (char c : idNum) {
        // UTF-8 continuation bytes have the top bits 10 and are not counted, so this counts
        // characters, not bytes. Eighteen three-byte characters therefore reach the 18-character
        // check, which sees 54 bytes and refuses them with a log entry.
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    switch (characters) {
        case 15:
            return CheckIDCard15(idNum);
        case 18:
            return CheckIDCard18WithLog(idNum);
        default:
            return false;
    }
}

// Looks only at the length in bytes and the date digits; a result does not mean that the number
// passes the other checks.
std::optional<engine::LocalDateTime> BirthDate(std::string_view idCard) {
    if (idCard.size() == 18) {
        return BirthDate18(idCard);
    }
    if (idCard.size() == 15) {
        return BirthDate15(idCard);
    }
    return std::nullopt;
}

int FullYearOfTwoDigits(int twoDigitYear) {
    return twoDigitYear <= 29 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

// Born 2003-09-10, on 2021-09-09: the years differ by 18, and day 252 comes before day 253, so the
// age is 17. A birth date later than today gives a negative age.
int AgeOn(engine::LocalDateTime birth, engine::LocalDateTime today) {
    int age = today.Year() - birth.Year();
    if (today.DayOfYear() < birth.DayOfYear()) {
        --age;
    }
    return age;
}

}  // namespace corvane::id_card

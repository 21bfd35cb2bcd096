#pragma once

#include <optional>
#include <string_view>

#include "platform/time/LocalDateTime.h"

namespace corvane {

// The resident identity-card number of GB 11643-1999: 18 characters (6-digit address code,
// yyyyMMdd birth date, 3-digit sequence, check character) or the older 15 digits (address code,
// yyMMdd, sequence). Pure checks; RealNameAuthManager logs and stores around them.
namespace id_card {

// Why an 18-character number is refused, in the order the checks run.
enum class Check18 { Passed, Digits, Province, Birthday, CheckCharacter };

Check18 CheckIDCard18(std::string_view idCard);
bool CheckIDCard15(std::string_view idCard);

// The checks as the real-name dialog runs them: by length in characters, 15 or 18 (anything else
// is refused quietly); an 18-character number logs the step that refused it, or that it passed.
bool IsIDValid(std::string_view idNum);
bool CheckIDCard18WithLog(std::string_view idCard);

// The first two characters are one of the 35 province codes.
bool IsProvinceCode(std::string_view idCard);
// ISO 7064 MOD 11-2 over 17 digits: '0'..'9' or 'x' (for 10).
char CheckCharacter(std::string_view first17Digits);

// The birth date of a 15- or 18-character number whose date digits form a real date.
std::optional<engine::LocalDateTime> BirthDate(std::string_view idCard);
// Two-digit years of the old numbers: 00..29 are 2000..2029, 30..99 are 1930..1999.
int FullYearOfTwoDigits(int twoDigitYear);

// Whole years from `birth` to `today`: the difference of the years, less one while today's day of
// the year comes before the birth date's.
int AgeOn(engine::LocalDateTime birth, engine::LocalDateTime today);

}  // namespace id_card
}  // namespace corvane

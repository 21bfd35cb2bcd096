/*
 * Checks the masking of personal text: one star stands for each hidden character, and one- and
 * two-character texts both come out as the first character and a star.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/base/PersonalText.h"

namespace {

TEST(PersonalText, KeepsTheFirstAndLastCharactersOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"张", "张*"},
        {"张三", "张*"},
        {"张三丰", "张*丰"},
        {"欧阳小明", "欧**明"},
        {"11010519491231002X", "1****************X"},
        {"ab", "a*"},
        {"a\xff"
         "b\xe4",
         "a**\xe4"},  // bytes that are not UTF-8 count one each
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(engine::MaskPersonalText(text), masked) << text;
    }
}

}  // namespace

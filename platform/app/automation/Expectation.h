#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

std::optional<CompareOp> ParseCompareOp(std::string_view text);
std::string_view CompareOpText(CompareOp op);

// An expected value as written in a script: JSON text (3, "Main", true, null, [1,2]), or, when it
// is not JSON, the text itself as a string, so `Main` means "Main".
nlohmann::ordered_json ParseExpectedValue(std::string_view text);

// One check of the state dump: the value at `pointer` compared with `expected`.
struct Expectation {
    std::string pointer;  // a valid JSON pointer
    CompareOp op = CompareOp::Equal;
    nlohmann::ordered_json expected;

    struct Outcome {
        bool passed = false;
        std::string found;  // the value found as JSON text, or "missing"
        std::string why;    // set when the values cannot be compared with this operator
    };

    // Numbers compare by value whether whole or not; strings order by their bytes; == and != take
    // any two values (objects regardless of member order). Ordering anything else fails.
    Outcome Check(const nlohmann::ordered_json& dump) const;
    // "expect failed at /board/moves: expected == 3, found 2"
    std::string DescribeFailure(const Outcome& outcome) const;
};

}  // namespace engine

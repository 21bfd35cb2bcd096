/*
 * Checks one value of a JSON state dump against an expected one and words the failure. Check looks
 * the value up by pointer, picks a comparison by the types of both sides, and reduces it to an
 * ordering or an equality that the operator is tested against. DescribeFailure then builds its
 * message from the Outcome that Check returned.
 */
#include "platform/app/automation/Expectation.h"

#include <array>
#include <compare>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Read in both directions, by ParseCompareOp and CompareOpText, so each spelling is written once.
constexpr std::array<std::pair<CompareOp, std::string_view>, 6> kOps{{
    {CompareOp::Equal, "=="},
    {CompareOp::NotEqual, "!="},
    {CompareOp::Less, "<"},
    {CompareOp::LessEqual, "<="},
    {CompareOp::Greater, ">"},
    {CompareOp::GreaterEqual, ">="},
}};

template <typename A, typename B>
std::strong_ordering CompareIntegers(A a, B b) {
    // A plain < between signed and unsigned would convert -1 to a huge value and call it greater
    // than 5; std::cmp_less compares the true values.
    if (std::cmp_less(a, b)) {
        return std::strong_ordering::less;
    }
    if (std::cmp_greater(a, b)) {
        return std::strong_ordering::greater;
    }
    return std::strong_ordering::equal;
}

// Whole numbers compare exactly (a uint64 above INT64_MAX included); anything with a fraction
// compares as double.
std::partial_ordering CompareNumbers(const Json& a, const Json& b) {
    // is_number_integer() is true for unsigned values too, so signedness is asked separately
    // before each get.
    if (a.is_number_integer() && b.is_number_integer()) {
        if (a.is_number_unsigned()) {
            auto left = a.get<std::uint64_t>();
            return b.is_number_unsigned() ? CompareIntegers(left, b.get<std::uint64_t>())
                                          : CompareIntegers(left, b.get<std::int64_t>());
        }
        auto left = a.get<std::int64_t>();
        return b.is_number_unsigned() ? CompareIntegers(left, b.get<std::uint64_t>())
                                      : CompareIntegers(left, b.get<std::int64_t>());
    }
    // Reached when either side is a float: 3 and 3.0 come out equal.
    return a.get<double>() <=> b.get<double>();
}

// An unordered result, which a NaN gives, satisfies only NotEqual.
bool Holds(CompareOp op, std::partial_ordering order) {
    switch (op) {
        case CompareOp::Equal:
            return order == 0;
        case CompareOp::NotEqual:
            return order != 0;
        case CompareOp::Less:
            return order < 0;
        case CompareOp::LessEqual:
            return order <= 0;
        case CompareOp::Greater:
            return order > 0;
        case CompareOp::GreaterEqual:
            return order >= 0;
    }
    return false;
}

bool IsOrdering(CompareOp op) {
    return op != CompareOp::Equal && op != CompareOp::NotEqual;
}

// Equality that ignores the member order an ordered dump happens to have.
bool SameValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        return CompareNumbers(a, b) == 0;
    }
    // ordered_json compares members in sequence; plain json sorts them by key. So {"a":1,"b":2}
    // equals {"b":2,"a":1}, while array order still counts.
    return nlohmann::json(a) == nlohmann::json(b);
}

std::optional<Json> Lookup(const Json& dump, const std::string& pointer) {
    // The pointer is parsed inside the try as well, so a malformed one also counts as not found.
    try {
        return dump.at(Json::json_pointer(pointer));
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // no such member or index, or a non-number index into an array
    }
}

}  // namespace

std::optional<CompareOp> ParseCompareOp(std::string_view text) {
    for (const auto& [op, spelling] : kOps) {
        if (spelling == text) {
            return op;
        }
    }
    return std::nullopt;
}

std::string_view CompareOpText(CompareOp op) {
    for (const auto& [candidate, spelling] : kOps) {
        if (candidate == op) {
            return spelling;
        }
    }
    return "?";
}

Json ParseExpectedValue(std::string_view text) {
    Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text must be JSON as a whole: `3` becomes a number, but `3 moves` becomes a string.
    if (parsed.is_discarded()) {
        return Json(std::string(text));
    }
    return parsed;
}

Expectation::Outcome Expectation::Check(const Json& dump) const {
    Outcome outcome;
    std::optional<Json> found = Lookup(dump, pointer);
    // A missing value fails with every operator, != included, because `passed` stays false.
    if (!found) {
        outcome.found = "missing";
        return outcome;
    }
    outcome.found = found->dump();
    if (found->is_number() && expected.is_number()) {
        outcome.passed = Holds(op, CompareNumbers(*found, expected));
    } else if (found->is_string() && expected.is_string()) {
        outcome.passed =
            Holds(op, found->get_ref<const std::string&>() <=> expected.get_ref<const std::string&>());
    } else if (IsOrdering(op)) {
        outcome.why = std::string("cannot order ") + found->type_name() + " against " + expected.type_name();
    } else {
        bool same = SameValue(*found, expected);
        outcome.passed = op == CompareOp::Equal ? same : !same;
    }
    return outcome;
}

std::string Expectation::DescribeFailure(const Outcome& outcome) const {
    std::string text = "expect failed at " + pointer + ": expected " + std::string(CompareOpText(op)) + " " +
                       expected.dump() + ", found " + outcome.found;
    if (!outcome.why.empty()) {
        text += " (" + outcome.why + ")";
    }
    return text;
}

}  // namespace engine

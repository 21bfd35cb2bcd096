/*
 * Compares values picked out of a JSON dump by pointer with expected values written as text.
 * ParseCompareOp and ParseExpectedValue turn the text into an Expectation, Check looks the pointer
 * up and returns an Outcome, and DescribeFailure words that outcome for the log. An outcome
 * separates a comparison that is merely false, which leaves "why" empty, from one that has no
 * meaning, which explains itself there.
 */
#include "platform/app/automation/Expectation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Parsed once and shared by the tests as a constant. "big" is the largest unsigned 64-bit number
// and "negative" is below zero, to catch comparisons that go through one common number type.
const Json& Dump() {
    static const Json dump = Json::parse(R"({
        "board": {"moves": 3, "finished": false, "selected": null, "speed": 1.5,
                  "bottles": [{"layers": [[2, 1.0], [5, 2.0]]}]},
        "pages": {"MainPage": true},
        "level": {"mode": "Normal", "restriction": {"kind": "Steps", "limit": 20}},
        "big": 18446744073709551615,
        "negative": -1
    })");
    return dump;
}

struct Case {
    const char* pointer;
    const char* op;
    const char* expected;
    bool passes;
};

TEST(Expectation, ComparesValuesOfTheDump) {
    // Numbers compare by value, so 3 equals 3.0. Converted to unsigned, -1 would equal "big", and
    // as doubles "big" and the number one below it would be the same, hence the rows with these
    // values. Text orders by character, "Normal" before "Signin"; objects match whatever their key
    // order, and arrays need the same length.
    const Case cases[] = {
        {"/board/moves", "==", "3", true},
        {"/board/moves", "==", "3.0", true},
        {"/board/moves", "!=", "3", false},
        {"/board/moves", "<", "4", true},
        {"/board/moves", "<", "3", false},
        {"/board/moves", "<=", "3", true},
        {"/board/moves", ">", "2.5", true},
        {"/board/moves", ">=", "3.5", false},
        {"/board/speed", "==", "1.5", true},
        {"/big", ">", "-1", true},
        {"/negative", "<", "18446744073709551615", true},
        {"/big", "==", "18446744073709551614", false},
        {"/board/finished", "==", "false", true},
        {"/board/finished", "!=", "true", true},
        {"/board/selected", "==", "null", true},
        {"/board/selected", "==", "0", false},
        {"/pages/MainPage", "==", "true", true},
        {"/level/mode", "==", "Normal", true},
        {"/level/mode", "==", "\"Normal\"", true},
        {"/level/mode", "!=", "Signin", true},
        {"/level/mode", "<", "Signin", true},
        {"/level/mode", ">=", "Normal", true},
        {"/level/restriction", "==", R"({"limit": 20, "kind": "Steps"})", true},
        {"/board/bottles/0/layers/1", "==", "[5, 2]", true},
        {"/board/bottles/0/layers", "==", "[[2, 1.0]]", false},
        {"/board/moves", "==", "\"3\"", false},
    };
    for (const Case& c : cases) {
        std::string line = std::string(c.pointer) + " " + c.op + " " + c.expected;
        // The operator is dereferenced unchecked, so each row must use one that ParseCompareOp
        // knows.
        Expectation expectation{c.pointer, *ParseCompareOp(c.op), ParseExpectedValue(c.expected)};
        Expectation::Outcome outcome = expectation.Check(Dump());
        EXPECT_EQ(outcome.passed, c.passes) << line << " found " << outcome.found;
        EXPECT_TRUE(outcome.why.empty()) << line;
    }
}

TEST(Expectation, MissingValuesFailAsMissing) {
    // An absent key, an index past the end, an index that is no number, and a step below a plain
    // number all count as missing.
    for (const char* pointer : {"/nothing", "/board/bottles/7", "/board/bottles/x", "/board/moves/deeper"}) {
        // "!=" must fail as well: a mistyped pointer would otherwise satisfy it.
        for (const char* op : {"==", "!="}) {
            Expectation expectation{pointer, *ParseCompareOp(op), Json(3)};
            Expectation::Outcome outcome = expectation.Check(Dump());
            EXPECT_FALSE(outcome.passed) << pointer << " " << op;
            EXPECT_EQ(outcome.found, "missing");
        }
    }
}

TEST(Expectation, OrderingValuesThatHaveNoOrderFailsSayingWhy) {
    Expectation expectation{"/board/finished", CompareOp::Less, Json(1)};
    Expectation::Outcome outcome = expectation.Check(Dump());
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.why, "cannot order boolean against number");
    EXPECT_EQ(
        expectation.DescribeFailure(outcome),
        "expect failed at /board/finished: expected < 1, found false (cannot order boolean against number)");
}

TEST(Expectation, FailureNamesPointerExpectedAndFound) {
    Expectation expectation{"/board/moves", CompareOp::Equal, ParseExpectedValue("4")};
    EXPECT_EQ(expectation.DescribeFailure(expectation.Check(Dump())),
              "expect failed at /board/moves: expected == 4, found 3");
}

TEST(Expectation, ExpectedTextThatIsNotJsonIsAString) {
    EXPECT_EQ(ParseExpectedValue("Main"), Json("Main"));
    // Starts with a valid number, but the text as a whole is not JSON, so none of it is read as
    // one.
    EXPECT_EQ(ParseExpectedValue("3 4"), Json("3 4"));
    EXPECT_EQ(ParseExpectedValue("{oops"), Json("{oops"));
    EXPECT_EQ(ParseExpectedValue("-2.5"), Json(-2.5));
}

}  // namespace
}  // namespace engine

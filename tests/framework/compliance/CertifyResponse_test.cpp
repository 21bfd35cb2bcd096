/*
 * Fixes the text formats on both sides of the real-name check: the JSON a request is written as,
 * and the reply, which ObjectOf accepts or rejects as a JSON object before ReadAnswer takes a code
 * and a data text from it.
 */
#include <gtest/gtest.h>

#include "framework/compliance/CertifyResponse.h"
#include "framework/compliance/RealNameCertifyInfo.h"

namespace corvane {
namespace {

TEST(RealNameCertifyInfo, GoesOutAsCompactJsonWithItsMembersInOrder) {
    const RealNameCertifyInfo info{"key", "张三", "11010519491231002X", "0123abcd", "0"};
    EXPECT_EQ(ToJsonText(info),
              R"({"appKey":"key","name":"张三","idNum":"11010519491231002X","ai":"0123abcd","userId":"0"})");
    // Quotes in a name must be escaped, and empty members are still written.
    EXPECT_EQ(ToJsonText(RealNameCertifyInfo{"", "a\"b", "", "", "0"}),
              R"({"appKey":"","name":"a\"b","idNum":"","ai":"","userId":"0"})");
}

TEST(CertifyResponse, OnlyAJsonObjectIsAnAnswer) {
    EXPECT_TRUE(certify_response::ObjectOf(R"({"code": 1})"));
    EXPECT_TRUE(certify_response::ObjectOf("{}"));
    for (const char* body :
         {"", "[1]", "1", "\"code\"", "null", "<html>busy</html>", "{\"code\": 1", "{} {}"}) {
        EXPECT_FALSE(certify_response::ObjectOf(body)) << body;
    }
}

// Anything that is not a whole number fitting an int reads as code 0. 4294967297 is 2^32 + 1, so
// cutting it to 32 bits would give 1, the accepting code.
TEST(CertifyResponse, CodeAndDataAreReadAsText) {
    struct Case {
        const char* body;
        int code;
        const char* data;
    };
    const Case cases[] = {
        {R"({"code": 1, "data": "abc"})", 1, "abc"},
        {R"({"code": "1"})", 1, ""},
        {R"({"code": 0, "data": "abc"})", 0, "abc"},
        {R"({"code": "one"})", 0, ""},
        {R"({"code": 1.5})", 0, ""},
        {R"({"code": null, "data": null})", 0, ""},
        {R"({"code": true})", 0, ""},
        {R"({"code": 4294967297})", 0, ""},
        {R"({"data": 42})", 0, "42"},
        {R"({"code": -1, "data": {"id": 7}})", -1, R"({"id":7})"},
    };
    for (const Case& c : cases) {
        const auto answer = certify_response::ReadAnswer(*certify_response::ObjectOf(c.body));
        EXPECT_EQ(answer.code, c.code) << c.body;
        EXPECT_EQ(answer.data, c.data) << c.body;
    }
}

}  // namespace
}  // namespace corvane

#include "platform/base/JsonFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Inner {
    int count = 1;
};

struct Sample {
    float speed = 2.5f;
    std::string name = "default";
    std::vector<Inner> parts;
};

inline constexpr JsonFieldList kInnerFields{JsonField{"count", &Inner::count}};
inline constexpr JsonFieldList kSampleFields{
    JsonField{"speed", &Sample::speed}, JsonField{"name", &Sample::name}, JsonField{"parts", &Sample::parts}};

void to_json(nlohmann::ordered_json& json, const Inner& inner) {
    kInnerFields.Write(json, inner);
}
void from_json(const nlohmann::ordered_json& json, Inner& inner) {
    kInnerFields.Read(json, inner);
}

TEST(JsonFields, WritesInTheListedOrderAndReadsBackWhatItWrote) {
    Sample sample;
    sample.speed = 0.5f;
    sample.name = "fast";
    sample.parts = {Inner{3}, Inner{4}};
    nlohmann::ordered_json json;
    kSampleFields.Write(json, sample);
    EXPECT_EQ(json.dump(), R"({"speed":0.5,"name":"fast","parts":[{"count":3},{"count":4}]})");

    Sample read;
    kSampleFields.Read(json, read, MissingMember::Fail);
    EXPECT_EQ(read.speed, 0.5f);
    EXPECT_EQ(read.name, "fast");
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[1].count, 4);
}

TEST(JsonFields, AMissingMemberKeepsItsDefaultOrFailsAndAWrongTypeAlwaysFails) {
    const auto partial = nlohmann::ordered_json::parse(R"({"name":"only"})");
    Sample kept;
    kSampleFields.Read(partial, kept);
    EXPECT_EQ(kept.name, "only");
    EXPECT_EQ(kept.speed, 2.5f);

    Sample strict;
    EXPECT_THROW(kSampleFields.Read(partial, strict, MissingMember::Fail), nlohmann::json::out_of_range);

    const auto wrong = nlohmann::ordered_json::parse(R"({"speed":"quick"})");
    Sample typed;
    EXPECT_THROW(kSampleFields.Read(wrong, typed), nlohmann::json::type_error);
}

}  // namespace
}  // namespace engine

#include "platform/base/JsonFields.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Inner {
    int count = 1;
};

struct Sample {
    float speed = 2.5f;
    std::string name = "default";
    std::vector<Inner> parts;
    std::optional<std::string> label = "unset";
    std::int64_t ticks = 0;
};

// Text in the file, upper case in the record; what it was asked to write under which name.
struct UpperCase {
    void Read(const Json& json, std::string& value) const {
        value = json.get<std::string>();
        for (char& c : value) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    void Write(Json& json, const std::string& value, std::string_view name) const {
        json = std::string(name) + "=" + value;
    }
};

struct Shout {
    std::string text;
};

constexpr JsonFieldList kInnerFields{JsonField{"count", &Inner::count}};
constexpr JsonFieldList kSampleFields{JsonField{"speed", &Sample::speed}, JsonField{"name", &Sample::name},
                                      JsonField{"parts", &Sample::parts}, JsonField{"label", &Sample::label},
                                      JsonField{"ticks", &Sample::ticks}};
constexpr JsonFieldList kShoutFields{JsonField{"text", &Shout::text, UpperCase{}}};

void to_json(Json& json, const Inner& inner) {
    kInnerFields.Write(json, inner);
}
void from_json(const Json& json, Inner& inner) {
    kInnerFields.Read(json, inner);
}

TEST(JsonFields, WritesInTheListedOrderAndReadsBackWhatItWrote) {
    Sample sample;
    sample.speed = 0.5f;
    sample.name = "fast";
    sample.parts = {Inner{3}, Inner{4}};
    sample.label.reset();
    sample.ticks = -8585000000000000000;
    Json json;
    kSampleFields.Write(json, sample);
    EXPECT_EQ(json.dump(), R"({"speed":0.5,"name":"fast","parts":[{"count":3},{"count":4}],"label":null,)"
                           R"("ticks":-8585000000000000000})");

    Sample read;
    kSampleFields.Read(json, read, MissingMember::Fail);
    EXPECT_EQ(read.speed, 0.5f);
    EXPECT_EQ(read.name, "fast");
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[1].count, 4);
    EXPECT_EQ(read.label, std::nullopt);
    EXPECT_EQ(read.ticks, -8585000000000000000);
}

// Reading the text gives what reading its document gives: lists nested in items and in other
// members, a repeated member (the last one counts, even over a list that would not fit), and an
// item list emptied on purpose.
TEST(JsonFields, ReadingTheTextGivesWhatReadingItsDocumentGives) {
    const char* texts[] = {
        R"({"parts":[{"count":3},{"count":4}],"name":"n","speed":0.25,"label":"l","ticks":-2})",
        R"({"parts":[{"count":3}],"parts":[{"count":7},{"count":8},{"count":9}]})",
        R"({"parts":[{"count":1.5}],"parts":[{"count":2}]})",  // the list that does not fit is replaced
        R"({"parts":[],"name":"empty"})",
        R"({"extra":{"parts":[{"count":5}]},"more":[[1,2],[3]],"parts":[{"count":6,"nested":[{"count":1}]}]})",
        R"({"name":"no lists at all"})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Sample fromDocument;
        Sample fromText;
        fromText.parts = {Inner{99}};
        fromDocument.parts = {Inner{99}};
        kSampleFields.Read(Json::parse(text), fromDocument);
        kSampleFields.ReadText<Json>(text, fromText);
        Json documentRead;
        Json textRead;
        kSampleFields.Write(documentRead, fromDocument);
        kSampleFields.Write(textRead, fromText);
        EXPECT_EQ(textRead, documentRead);
    }
    Sample sample;
    EXPECT_THROW(kSampleFields.ReadText<Json>(R"({"parts":[{"count":1})", sample), Json::parse_error);
}

TEST(JsonFields, AMissingMemberKeepsItsDefaultOrFailsNamingIt) {
    const auto partial = Json::parse(R"({"name":"only"})");
    Sample kept;
    kSampleFields.Read(partial, kept);
    EXPECT_EQ(kept.name, "only");
    EXPECT_EQ(kept.speed, 2.5f);
    EXPECT_EQ(kept.label, "unset");

    Sample strict;
    try {
        kSampleFields.Read(partial, strict, MissingMember::Fail);
        ADD_FAILURE() << "read";
    } catch (const JsonFieldError& error) {
        EXPECT_STREQ(error.what(), "speed: missing");
    }
}

// Whatever is there but does not fit its field fails the whole read, naming where it sits,
// whatever the missing-member rule says; a value is never converted out of its range.
TEST(JsonFields, AValueThatDoesNotFitFailsNamingWhereItSits) {
    const auto complete = Json::parse(R"({"speed":1,"name":"a","parts":[],"label":null,"ticks":0})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"speed":"quick"})", "speed: \"quick\" is not a number within the range of a float"},
        {R"({"speed":1e40})", "speed: 1e+40 is not a number within the range of a float"},
        {R"({"name":3})", "name: [json.exception.type_error.302] type must be string, but is number"},
        {R"({"label":false})", "label: [json.exception.type_error.302] type must be string, but is boolean"},
        {R"({"parts":{}})", "parts: object where a list belongs"},
        {R"({"parts":[{"count":1},{"count":1.5}]})", "parts[1].count: 1.5 is not a whole number from "},
        {R"({"parts":[{"count":2147483648}]})", "parts[0].count: 2147483648 is not a whole number from "},
        {R"({"parts":[{"count":-1e300}]})", "parts[0].count: -1e+300 is not a whole number from "},
        {R"({"parts":[3]})", "parts[0]: number where an object belongs"},
        {R"({"ticks":9223372036854775808})", "ticks: 9223372036854775808 is not a whole number from "},
        {R"({"ticks":9.3e18})", "ticks: 9.3e+18 is not a whole number from "},
    };
    // Read from the document, and from its text with the list items converted as they are parsed.
    const auto failure = [](const Json& json, MissingMember missing, bool fromText) {
        Sample sample;
        try {
            if (fromText) {
                kSampleFields.ReadText<Json>(json.dump(), sample, missing);
            } else {
                kSampleFields.Read(json, sample, missing);
            }
        } catch (const JsonFieldError& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    for (const auto& [patch, message] : cases) {
        SCOPED_TRACE(patch);
        Json json = complete;
        json.update(Json::parse(patch));
        for (const MissingMember missing : {MissingMember::KeepDefault, MissingMember::Fail}) {
            for (const bool fromText : {false, true}) {
                const std::string what = failure(json, missing, fromText);
                EXPECT_EQ(what.rfind(message, 0), 0u) << what;
            }
        }
    }
    for (const bool fromText : {false, true}) {
        EXPECT_EQ(failure(Json::parse("[1]"), MissingMember::KeepDefault, fromText),
                  "array where an object belongs");
    }

    // A whole number written as a float is still that number, at the very ends of the range too.
    Sample sample;
    kSampleFields.Read(Json::parse(R"({"parts":[{"count":3.0},{"count":-2147483648}],"ticks":-9.2e18})"),
                       sample);
    EXPECT_EQ(sample.parts[0].count, 3);
    EXPECT_EQ(sample.parts[1].count, -2147483648);
    EXPECT_EQ(sample.ticks, -9200000000000000000);
}

TEST(JsonFields, AFieldMayGoThroughAConversionOfItsOwn) {
    Shout shout;
    kShoutFields.Read(Json::parse(R"({"text":"hey"})"), shout);
    EXPECT_EQ(shout.text, "HEY");
    Json json;
    kShoutFields.Write(json, shout);
    EXPECT_EQ(json.dump(), R"({"text":"text=HEY"})");
    // Its failures are named like any other.
    try {
        kShoutFields.Read(Json::parse(R"({"text":7})"), shout);
        ADD_FAILURE() << "read";
    } catch (const JsonFieldError& error) {
        EXPECT_EQ(error.Path(), "text");
    }
}

}  // namespace
}  // namespace engine

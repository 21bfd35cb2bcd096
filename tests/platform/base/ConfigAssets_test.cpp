/*
 * Checks how configuration files become typed values or JSON documents, what is cached of each,
 * and what a failed load gives. The fixture writes one good and two faulty files into a temporary
 * root and makes it the only asset root. Both the roots and the cache outlive a single test, so
 * they are reset on each side.
 */
#include "platform/base/ConfigAssets.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <fstream>

#include "platform/base/AssetRoots.h"

namespace {

struct Sample {
    int count = 0;
    std::string name;
};
// Both steps throw, on a missing member or on one of the wrong type; that is how a file that
// parses can still fail to load as a Sample.
void from_json(const nlohmann::ordered_json& json, Sample& sample) {
    json.at("count").get_to(sample.count);
    json.at("name").get_to(sample.name);
}

// A type that reads from the text itself, and says so.
struct FromText {
    std::string how;
    int count = 0;
};
void from_json(const nlohmann::ordered_json& json, FromText& value) {
    value.how = "document";
    json.at("count").get_to(value.count);
}
// Goes through from_json first and sets the marker afterwards; in the other order "document" would
// overwrite "text".
void from_json_text(std::string_view text, FromText& value) {
    from_json(nlohmann::ordered_json::parse(text), value);
    value.how = "text";
}

class ConfigAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testsupport::UniqueTempFolder("config_assets_test");
        std::filesystem::create_directories(root_ / "Sub");
        std::ofstream(root_ / "Sub" / "Good.json") << R"({"count": 3, "name": "x"})";
        std::ofstream(root_ / "Broken.json") << "{ not json";
        // Valid JSON whose count is a string, so parsing succeeds and only the conversion fails.
        std::ofstream(root_ / "WrongType.json") << R"({"count": "three", "name": "x"})";
        saved_ = engine::AssetRoots::Get();
        engine::AssetRoots::Set({root_});
        // Cleared once the new roots are in place, so nothing loaded under the same name from
        // other roots can answer.
        engine::ConfigAssets::ClearCache();
    }
    void TearDown() override {
        engine::AssetRoots::Set(saved_);
        engine::ConfigAssets::ClearCache();
    }
    std::filesystem::path root_;
    std::vector<std::filesystem::path> saved_;
};

TEST_F(ConfigAssetsTest, LoadsTypedAssetByResourcePathAndCachesIt) {
    auto first = engine::ConfigAssets::Load<Sample>("Sub/Good");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->count, 3);
    // Sample has no equality operator, so this compares the returned handles: the second load must
    // give the very same object.
    EXPECT_EQ(first, engine::ConfigAssets::Load<Sample>("Sub/Good"));
}

// The typed form is all that is kept: the document is read again when someone asks for it.
TEST_F(ConfigAssetsTest, TypedLoadKeepsNoDocumentButReadJsonIsCached) {
    auto typed = engine::ConfigAssets::Load<Sample>("Sub/Good");
    ASSERT_TRUE(typed);
    // Each rewrite changes the count, so the number read shows its origin: 3 is the typed value, 4
    // the document, and 5 must not turn up. The temporary stream closes at the end of the
    // statement, before the next load.
    std::ofstream(root_ / "Sub" / "Good.json") << R"({"count": 4, "name": "y"})";
    auto json = engine::ConfigAssets::LoadJson("Sub/Good");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->at("count"), 4);
    EXPECT_EQ(engine::ConfigAssets::Load<Sample>("Sub/Good")->count, 3);
    std::ofstream(root_ / "Sub" / "Good.json") << R"({"count": 5, "name": "z"})";
    EXPECT_EQ(engine::ConfigAssets::LoadJson("Sub/Good"), json);
}

TEST_F(ConfigAssetsTest, MissingBrokenAndMistypedAssetsReadAsMissing) {
    EXPECT_FALSE(engine::ConfigAssets::Load<Sample>("Nope"));
    EXPECT_FALSE(engine::ConfigAssets::Load<Sample>("Broken"));
    EXPECT_FALSE(engine::ConfigAssets::Load<Sample>("WrongType"));
    // Where Load gives an empty result, Require throws.
    EXPECT_THROW(engine::ConfigAssets::Require<Sample>("WrongType"), std::runtime_error);
}

TEST_F(ConfigAssetsTest, ATypeThatReadsItsTextIsReadFromTheTextUnlessTheDocumentIsCachedAlready) {
    auto typed = engine::ConfigAssets::Load<FromText>("Sub/Good");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->how, "text");
    EXPECT_EQ(typed->count, 3);
    EXPECT_FALSE(engine::ConfigAssets::Load<FromText>("Nope"));
    EXPECT_FALSE(engine::ConfigAssets::Load<FromText>("Broken"));
    EXPECT_FALSE(engine::ConfigAssets::Load<FromText>("WrongType"));
    EXPECT_THROW(engine::ConfigAssets::Require<FromText>("Broken"), std::runtime_error);

    // Without this the typed value from the first load, marked "text", would still be cached and
    // the last check would not reach a conversion.
    engine::ConfigAssets::ClearCache();
    ASSERT_TRUE(engine::ConfigAssets::LoadJson("Sub/Good"));
    EXPECT_EQ(engine::ConfigAssets::Load<FromText>("Sub/Good")->how, "document");
}

}  // namespace

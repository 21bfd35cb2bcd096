/*
 * Tests the puzzle database from JSON to look-up: conversion into typed members, the rules of
 * Validate, the queries on levels and items, and loading by asset name. Most cases start from one
 * small valid document, break a single thing in it and expect an error that names the place. Two
 * stages refuse bad data: conversion throws on values that do not fit their field, and Validate
 * returns a list of problems for values that fit but break a rule. Load joins both behind one
 * exception type and logs the reason.
 */
#include "game/board/model/PuzzleDatabase.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/base/AssetRoots.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"

namespace game {
namespace {

// A small valid database in the asset's JSON form.
nlohmann::ordered_json SmallDatabaseJson() {
    // The entries depend on one another: the single normal challenge level goes with one unlock
    // level, one preview image and one detail image, and reward index 1 points at the second skin.
    // Members left out, such as CameraSize, are meant to take their defaults. A change here can
    // upset the cases that break exactly one of these ties.
    return nlohmann::ordered_json::parse(R"({
      "LevelData": [
        {"FullBottleCount": 2, "EmptyBottleCount": 1,
         "BottleData": [{"WaterLayers": [{"Amount": 2, "ColorIndex": 0}, {"Amount": 1, "ColorIndex": 1}, {"Amount": 1, "ColorIndex": 0}]},
                        {"WaterLayers": [{"Amount": 2, "ColorIndex": 1}, {"Amount": 2, "ColorIndex": 0}]}]}
      ],
      "ChallengeLevelData": [],
      "NormalChallengeLevelData": [
        {"FullBottleCount": 1, "EmptyBottleCount": 1, "restrictType": 1, "steps": 4, "isNormalChallenge": true,
         "BottleData": [{"WaterLayers": [{"Amount": 2, "ColorIndex": 1}, {"Amount": 2, "ColorIndex": 1}]}]}
      ],
      "Palette": [[1, 0, 0, 1], [0, 0, 1, 1]],
      "Skins": [{"Name": "default", "BottleSprite": "skin_0"}, {"Name": "Frost"}],
      "Caps": [{"Name": "default"}],
      "BackGrounds": [{"Name": "default", "DrawMode": 1}, {"Name": "Ocean"}],
      "challengeRewardDatas": [{"RewardType": 2, "RewardIndex": 1}],
      "normalChallengeUnlockLevels": [1],
      "previewImage": ["nc_preview_0"],
      "previewDetailImage": ["nc_preview_detail_0"]
    })");
}

// Parses anew on each call, so a test can alter its copy freely.
PuzzleDatabase SmallDatabase() {
    return SmallDatabaseJson().get<PuzzleDatabase>();
}

TEST(PuzzleDatabaseTest, ReadsTheAssetByMemberNameAndKeepsDefaultsForMissingMembers) {
    const PuzzleDatabase database = SmallDatabase();
    ASSERT_EQ(database.LevelData.size(), 1u);
    const LevelData& level = database.LevelData[0];
    // Layers keep the order of the file: the second one listed is amount 1 of colour 1.
    EXPECT_EQ(level.BottleData[0].WaterLayers[1], WaterLayer(1, 1));
    EXPECT_EQ(level.restrictType, RestrictType::None);
    EXPECT_EQ(database.NormalChallengeLevelData[0].restrictType, RestrictType::Steps);
    EXPECT_EQ(database.Palette[1], (RgbaColor{0, 0, 1, 1}));
    // The document has no CameraSize, so these are the eight defaults, indexes 0 to 7. The camera
    // case in the validation test relies on there being no entry 8.
    EXPECT_EQ(database.CameraSize.size(), 8u);
    EXPECT_FLOAT_EQ(database.BottleSize.x, 90.0f);
    EXPECT_EQ(database.challengeRewardDatas[0].RewardType, RewardType::BottleSkin);
    EXPECT_EQ(database.BackGrounds[0].DrawMode, 1);
    EXPECT_TRUE(database.Validate().empty());
}

TEST(PuzzleDatabaseTest, AnEnumOutsideItsValuesFailsTheLoad) {
    auto json = SmallDatabaseJson();
    json["LevelData"][0]["restrictType"] = 7;
    // Any standard exception will do here; the next test pins the type and the text for numbers
    // that do not fit.
    EXPECT_THROW(json.get<PuzzleDatabase>(), std::exception);
}

// A number that does not fit its field fails the load with where it sits, instead of converting
// out of range.
TEST(PuzzleDatabaseTest, NumbersThatDoNotFitTheirFieldFailTheLoadNamingWhere) {
    using Json = nlohmann::ordered_json;
    // One change to a fresh document, and a piece of the error text that must result, beginning
    // with the path to the value.
    struct Case {
        std::function<void(Json&)> breakIt;
        const char* message;
    };
    // The values are picked to go wrong quietly if simply converted: 4294967296 is 2 to the power
    // 32 and would wrap to 0 in 32 bits, and 1e39 and 1e40 exceed the largest float, about 3.4e38.
    // For a palette colour the path stops at the colour, Palette[1], and does not name the
    // channel.
    const Case cases[] = {
        {[](Json& j) { j["LevelData"][0]["steps"] = 1e308; },
         "LevelData[0].steps: 1e+308 is not a whole number from -2147483648 to 2147483647"},
        {[](Json& j) { j["LevelData"][0]["FullBottleCount"] = 4294967296; },
         "LevelData[0].FullBottleCount: "},
        {[](Json& j) { j["LevelData"][0]["restrictType"] = -1e300; }, "LevelData[0].restrictType: -1e+300"},
        {[](Json& j) { j["LevelData"][0]["BottleData"][1]["WaterLayers"][0]["Amount"] = 1e40; },
         "LevelData[0].BottleData[1].WaterLayers[0].Amount: 1e+40 is not a number within the range of a "
         "float"},
        {[](Json& j) { j["LevelData"][0]["BottleData"][0]["WaterLayers"][2].erase("ColorIndex"); },
         "LevelData[0].BottleData[0].WaterLayers[2].ColorIndex: missing"},
        {[](Json& j) { j["Palette"][1][2] = 1e39; }, "Palette[1]: 1e+39"},
        {[](Json& j) { j["normalChallengeUnlockLevels"][0] = 2.5; }, "normalChallengeUnlockLevels[0]: 2.5"},
        {[](Json& j) { j["challengeRewardDatas"][0]["RewardIndex"] = "one"; },
         "challengeRewardDatas[0].RewardIndex: \"one\" is not a whole number"},
        {[](Json& j) { j["CameraSize"] = 3; }, "CameraSize: number where a list belongs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Json json = SmallDatabaseJson();
        c.breakIt(json);
        // A try block is used because the message has to be read. An exception of another type
        // passes the handler and fails the test.
        try {
            json.get<PuzzleDatabase>();
            ADD_FAILURE() << "loaded";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // A whole number written as a float is still that number.
    Json json = SmallDatabaseJson();
    // The JSON library stores 6.0 as a floating-point value; it is accepted because it has no
    // fraction, unlike the 2.5 above.
    json["NormalChallengeLevelData"][0]["steps"] = 6.0;
    EXPECT_EQ(json.get<PuzzleDatabase>().NormalChallengeLevelData[0].steps, 6);
}

// Counts far beyond a board are refused by the rules, whose arithmetic must not overflow on them.
TEST(PuzzleDatabaseTest, BottleCountsBeyondABoardAreRefused) {
    constexpr int huge = std::numeric_limits<int>::max();
    // The first two pairs overflow an int when added. The last one adds up to MaxBottleCount + 1,
    // the smallest total that must be refused.
    const std::pair<int, int> tooMany[] = {{huge, huge}, {2, huge}, {2, LevelData::MaxBottleCount - 1}};
    for (const auto& [full, empty] : tooMany) {
        PuzzleDatabase database = SmallDatabase();
        database.LevelData[0].FullBottleCount = full;
        database.LevelData[0].EmptyBottleCount = empty;
        const auto problems = database.Validate();
        ASSERT_FALSE(problems.empty()) << full << " " << empty;
        // The count rule has to be the first problem listed, even though a huge full count also
        // disagrees with the two entries in BottleData.
        EXPECT_NE(
            problems.front().find(fmt::format("LevelData[0] (normal level 1): {} full and {} empty bottles, "
                                              "a board holds at most 32",
                                              full, empty)),
            std::string::npos)
            << problems.front();
    }
    PuzzleDatabase largest = SmallDatabase();
    largest.CameraSize.resize(18, 9.0f);  // 33 bottles with the extra one, two a row
    // 2 full and 30 empty bottles make exactly 32, the largest board allowed. With the extra
    // bottle that is 33, or 17 rows of two, so the camera list needs an entry 17 and thus 18
    // entries.
    largest.LevelData[0].EmptyBottleCount = LevelData::MaxBottleCount - 2;
    // The streamed text is evaluated only on failure, so front() is not called on an empty list
    // when the check passes.
    EXPECT_TRUE(largest.Validate().empty()) << largest.Validate().front();
}

TEST(PuzzleDatabaseTest, LookUpsAnswerNothingOutsideTheListsAndMatchNamesExactly) {
    const PuzzleDatabase database = SmallDatabase();
    // Comparing addresses shows that a look-up returns the entry inside the database, not a copy.
    // Such a pointer holds only while the database lives and its list is not resized.
    EXPECT_EQ(database.GetLevel(0), &database.LevelData[0]);
    EXPECT_EQ(database.GetLevel(-1), nullptr);
    EXPECT_EQ(database.GetLevel(1), nullptr);
    // The small database has no challenge levels, so even index 0 is outside the list.
    EXPECT_EQ(database.GetChallengeLevel(0), nullptr);
    EXPECT_EQ(database.GetNormalChallengeLevel(0), &database.NormalChallengeLevelData[0]);
    EXPECT_EQ(database.GetSkinDataByName("Frost"), &database.Skins[1]);
    EXPECT_EQ(database.GetSkinDataByName("frost"), nullptr);
    EXPECT_EQ(database.GetCapDataByName("Default"), nullptr);
    EXPECT_EQ(database.GetBgDataByName("Ocean"), &database.BackGrounds[1]);
}

TEST(PuzzleDatabaseTest, RandomUnlockPicksOnlyAmongLockedEntries) {
    const PuzzleDatabase database = SmallDatabase();
    int offered = -1;
    // Stands in for the random source: it records how many choices were offered and takes the
    // last, which makes the outcome predictable.
    const auto pickLast = [&](int count) {
        offered = count;
        return count - 1;
    };
    // With "default" unlocked only "Frost" is left, so one choice is offered. The pick is 0 among
    // the locked entries, and the answer is translated back to index 1 in Skins.
    EXPECT_EQ(database.RandomGetUnlockBottleIndex({"default"}, pickLast), 1);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(database.RandomGetUnlockBgIndex({}, pickLast), 1);
    EXPECT_EQ(offered, 2);
    // When everything is unlocked there is nothing to pick, and the answer is -1.
    EXPECT_EQ(database.RandomGetUnlockBottleIndex({"Frost", "default"}, pickLast), -1);
}

TEST(PuzzleDatabaseTest, BlockCountsTruncateAmounts) {
    LevelData level;
    // The argument is an amount, and layers of that amount are counted whatever their colour. Cut
    // to whole numbers the amounts are 2, 1, 1, 2 and 2, since 2.9 becomes 2, which gives three
    // layers of 2 and two layers of 1.
    level.BottleData = {BottleData{{{2, 0}, {1, 1}, {1, 2}}}, BottleData{{{2, 3}, {2.9f, 4}}}};
    EXPECT_EQ(level.GetRealColorBlockCount(2), 3);
    EXPECT_EQ(level.GetRealColorBlockCount(1), 2);
}

TEST(PuzzleDatabaseTest, ValidationNamesTheLevelAndTheBrokenRule) {
    // The rule only labels a failure; where and message must both appear in the first problem
    // reported.
    struct Case {
        const char* rule;
        std::function<void(PuzzleDatabase&)> breakIt;
        const char* where;
        const char* message;
    };
    // Each change steps just over a limit. Raising the first amount to 3 makes 3 + 1 + 1 = 5 in a
    // bottle that holds 4; colour 2 and skin 2 are one past lists of two. For the camera, 2 full,
    // 12 empty and the extra bottle make 15, which take 8 rows of two and so need CameraSize[8],
    // one past the defaults.
    const Case cases[] = {
        {"over capacity", [](PuzzleDatabase& d) { d.LevelData[0].BottleData[0].WaterLayers[0].Amount = 3; },
         "LevelData[0] (normal level 1): bottle 0", "at most 4"},
        {"fraction", [](PuzzleDatabase& d) { d.LevelData[0].BottleData[1].WaterLayers[0].Amount = 1.5f; },
         "LevelData[0] (normal level 1): bottle 1 layer 0", "whole number"},
        {"colour",
         [](PuzzleDatabase& d) { d.NormalChallengeLevelData[0].BottleData[0].WaterLayers[0].ColorIndex = 2; },
         "NormalChallengeLevelData[0] (normal-challenge level 1): bottle 0 layer 0", "outside the palette"},
        {"camera", [](PuzzleDatabase& d) { d.LevelData[0].EmptyBottleCount = 12; },
         "LevelData[0] (normal level 1)", "CameraSize[8]"},
        {"bottle data", [](PuzzleDatabase& d) { d.LevelData[0].FullBottleCount = 3; },
         "LevelData[0] (normal level 1)", "BottleData has 2 entries"},
        {"step limit", [](PuzzleDatabase& d) { d.NormalChallengeLevelData[0].steps = 0; },
         "NormalChallengeLevelData[0]", "step limit"},
        {"skin reward", [](PuzzleDatabase& d) { d.challengeRewardDatas[0].RewardIndex = 2; },
         "challengeRewardDatas[0]", "Skins has no entry 2"},
        {"reward table", [](PuzzleDatabase& d) { d.ChallengeLevelData.push_back(d.LevelData[0]); },
         "challengeRewardDatas", "mod 14"},
        {"previews", [](PuzzleDatabase& d) { d.previewDetailImage.clear(); }, "previewDetailImage",
         "0 entries"},
        {"unlock level", [](PuzzleDatabase& d) { d.normalChallengeUnlockLevels[0] = 2; },
         "normalChallengeUnlockLevels[0]", "not a normal level"},
        {"no levels", [](PuzzleDatabase& d) { d.LevelData.clear(); }, "LevelData", "no normal level"},
    };
    for (const Case& c : cases) {
        PuzzleDatabase database = SmallDatabase();
        c.breakIt(database);
        const auto problems = database.Validate();
        ASSERT_FALSE(problems.empty()) << c.rule;
        // Only the first problem is examined, so the order of the checks matters. Clearing
        // LevelData, for example, also leaves unlock level 1 without a level, yet the missing
        // levels must be reported first.
        EXPECT_NE(problems.front().find(c.where), std::string::npos) << c.rule << ": " << problems.front();
        EXPECT_NE(problems.front().find(c.message), std::string::npos) << c.rule << ": " << problems.front();
    }
}

// Redirects asset loading to a temporary folder of its own for each test. The asset roots and the
// cache are shared by the whole process, so both are put right again afterwards.
class PuzzleDatabaseAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testsupport::UniqueTempFolder("puzzle_database_test");
        std::filesystem::create_directories(root_);
        saved_ = engine::AssetRoots::Get();
        // The temporary folder becomes the only root, so an asset the test did not write is not
        // found.
        engine::AssetRoots::Set({root_});
        engine::ConfigAssets::ClearCache();
    }
    void TearDown() override {
        engine::AssetRoots::Set(saved_);
        // Assets cached under names like "Good" must not be served to a later test that uses the
        // restored roots.
        engine::ConfigAssets::ClearCache();
    }
    void Write(const std::string& name, const nlohmann::ordered_json& json) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded straight away.
        std::ofstream(root_ / (name + ".json")) << json.dump();
    }
    std::filesystem::path root_;
    std::vector<std::filesystem::path> saved_;
};

TEST_F(PuzzleDatabaseAssetTest, LoadsAValidAssetAndRefusesABrokenOneWithTheReasonLogged) {
    Write("Good", SmallDatabaseJson());
    auto broken = SmallDatabaseJson();
    // Colour 9 is a valid integer, so conversion accepts it and only validation can refuse it.
    broken["LevelData"][0]["BottleData"][0]["WaterLayers"][0]["ColorIndex"] = 9;
    Write("Broken", broken);

    EXPECT_EQ(PuzzleDatabase::Load("Good")->LevelData.size(), 1u);

    // Declared before the subscription that captures it by reference, so it is still alive when
    // the subscription ends. Each message is copied into a string, because the view passed in need
    // not outlast the call.
    std::vector<std::string> logged;
    engine::Log::SetStandardErrorEnabled(false);
    engine::ScopedLogSubscription subscription(
        [&](engine::LogLevel, std::string_view message) { logged.emplace_back(message); });
    try {
        PuzzleDatabase::Load("Broken");
        ADD_FAILURE() << "a broken database loaded";
    } catch (const InvalidPuzzleDatabase& error) {
        EXPECT_NE(
            std::string(error.what()).find("LevelData[0] (normal level 1): bottle 0 layer 0: colour index 9"),
            std::string::npos)
            << error.what();
    }
    // A file that does not exist raises the same type as a broken one, so a caller needs a single
    // handler.
    EXPECT_THROW(PuzzleDatabase::Load("Missing"), InvalidPuzzleDatabase);
    engine::Log::SetStandardErrorEnabled(true);
    ASSERT_FALSE(logged.empty());
    // The broken asset was loaded before the missing one, so its reason is the first message
    // logged.
    EXPECT_NE(logged.front().find("PuzzleDatabase: LevelData[0] (normal level 1)"), std::string::npos)
        << logged.front();
}

}  // namespace
}  // namespace game

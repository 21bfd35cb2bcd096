/*
 * Tests the level tools from three sides: the colour difference formula against known results, a
 * small generated database for validity and repeatability, and the shipped database file for a
 * lossless round trip. The generator tests share nothing but a set of options, and each builds its
 * own database from them, so equal results show that the output follows from the options alone.
 * Files are written to temporary folders.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/board/solver/Verifier.h"
#include "tests/support/TempFolder.h"
#include "tools/levelgen/ColorDifference.h"
#include "tools/levelgen/DatabaseBuilder.h"
#include "tools/levelgen/DatabaseFile.h"

namespace levelgen {
namespace {

using game::AllLevelModes;
using game::LevelMode;
using game::LevelsOf;
using game::solver::VerifyDatabase;
using game::solver::VerifyReport;

TEST(ColorDifferenceTest, MatchesPublishedCiede2000Pairs) {
    // Pairs 1, 7 and 17 of Sharma, Wu and Dalal's CIEDE2000 test data.
    EXPECT_NEAR(Ciede2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 1e-4);
    // The expected values are given to four decimals, hence the tolerance of 1e-4.
    EXPECT_NEAR(Ciede2000({50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}), 2.3669, 1e-4);
    EXPECT_NEAR(Ciede2000({50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}), 27.1492, 1e-4);
    // White has full lightness and no colour cast, so L must come to 100 and a to 0.
    const Lab white = SrgbToLab(1.0, 1.0, 1.0);
    EXPECT_NEAR(white.L, 100.0, 1e-3);
    EXPECT_NEAR(white.a, 0.0, 1e-3);
}

class SmallGeneratedDatabase : public ::testing::Test {
protected:
    // Returns a fresh value on each call, so a test can change one field, as the other-seed check
    // does, without affecting another build.
    static BuildOptions Options() {
        BuildOptions options;
        options.seed = 99;
        options.normalLevels = 60;
        options.challengeLevels = 8;
        options.normalChallengeLevels = 4;
        // With two threads the repeatability test also requires that the order in which they
        // finish leaves no trace in the result.
        options.threads = 2;
        return options;
    }
};

TEST_F(SmallGeneratedDatabase, IsValidSolvableAndFreeOfAdjacentColoursAndSolvedStarts) {
    const game::PuzzleDatabase database = BuildDatabase(Options());
    const VerifyReport report = VerifyDatabase(database, 2);
    EXPECT_TRUE(report.databaseProblems.empty());
    EXPECT_TRUE(report.Failures().empty());
    for (LevelMode mode : AllLevelModes) {
        for (const auto& level : LevelsOf(database, mode)) {
            EXPECT_FALSE(game::solver::IsSolved(game::solver::BoardFromLevel(level)));
            for (const auto& bottle : level.BottleData) {
                // Starting at 1 pairs each layer with the one before it; a bottle with one layer
                // or none has no pair to compare.
                for (std::size_t k = 1; k < bottle.WaterLayers.size(); ++k) {
                    EXPECT_NE(bottle.WaterLayers[k].ColorIndex, bottle.WaterLayers[k - 1].ColorIndex);
                }
            }
        }
    }
    // The opening level is pinned to the smallest kind: two bottles, solved in one move.
    EXPECT_EQ(database.LevelData[0].BottleCount(), 2);
    EXPECT_EQ(report.levels[0].result.moves.size(), 1u);
}

TEST_F(SmallGeneratedDatabase, TheSameSeedWritesTheSameFileAndTheFileReadsBack) {
    const auto directory = std::filesystem::path(::testing::TempDir());
    const game::PuzzleDatabase database = BuildDatabase(Options());
    WriteDatabase(database, directory / "first.json");
    WriteDatabase(BuildDatabase(Options()), directory / "second.json");
    const game::PuzzleDatabase read = ReadDatabase(directory / "first.json");
    // Comparing the JSON forms covers each member the conversion writes and needs no equality
    // operator on the database.
    EXPECT_EQ(nlohmann::ordered_json(read), nlohmann::ordered_json(database));
    EXPECT_EQ(nlohmann::ordered_json(ReadDatabase(directory / "second.json")),
              nlohmann::ordered_json(database));

    BuildOptions otherSeed = Options();
    otherSeed.seed = 100;
    // Only the normal levels are compared, so a difference elsewhere in the database cannot
    // satisfy this check.
    EXPECT_NE(nlohmann::ordered_json(BuildDatabase(otherSeed))["LevelData"],
              nlohmann::ordered_json(database)["LevelData"]);
}

// The shipped file is the tool's writing of its records: read and written again it comes back
// byte for byte, so every member keeps its name, its place and the form of its numbers.
TEST(DatabaseFileTest, TheShippedDatabaseWritesBackByteForByte) {
    // Binary mode keeps line ends untranslated, which a byte comparison needs. A file that cannot
    // be opened gives an empty string.
    const auto text = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto shipped = std::filesystem::path(WATERSORT_SOURCE_DIR) / "assets/Resources/PuzzleDatabase.json";
    const auto written = testsupport::UniqueTempFolder("shipped_database") / "PuzzleDatabase.json";
    WriteDatabase(ReadDatabase(shipped), written);
    const std::string shippedText = text(shipped);
    // Two unreadable files would both give empty text and compare equal, so that case is ruled out
    // first.
    ASSERT_FALSE(shippedText.empty());
    // A plain comparison inside EXPECT_TRUE keeps a mismatch from printing both files in full.
    EXPECT_TRUE(text(written) == shippedText);
}

}  // namespace
}  // namespace levelgen

// The puzzle database the game ships: loaded as the game loads it and proven level by level.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "game/board/model/PuzzleDatabase.h"
#include "game/board/solver/SeriesNames.h"
#include "game/board/solver/Verifier.h"
#include "platform/base/ConfigAssets.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {
namespace {

using game::LevelMode;
using game::LevelsOf;
using game::solver::SeriesName;
using game::solver::VerifyDatabase;
using game::solver::VerifyReport;

// Loading and proving happen once for the suite, because the proof solves level after level, and
// the tests then share the two static members. They only read them, so their order does not
// matter; a test that changed the report would change what the later ones see.
class ShippedDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Cleared before Load, so that assets or misses remembered from other tests in the same
        // process cannot stand in for the shipped ones.
        engine::ConfigAssets::ClearCache();
        database_ = game::PuzzleDatabase::Load();
        report_ = VerifyDatabase(*database_, 2);
    }
    // Released in the reverse order of creation; as static members they would otherwise live until
    // the process ends.
    static void TearDownTestSuite() {
        report_.reset();
        database_.reset();
    }
    // Looks up the length of the verifier's solution by scanning the report for the series and
    // index. A level the report does not hold gives -1, which cannot be mistaken for a board that
    // needs no move.
    static int Moves(LevelMode mode, int index) {
        for (const auto& level : report_->levels) {
            if (level.mode == mode && level.index == index) {
                return static_cast<int>(level.result.moves.size());
            }
        }
        return -1;
    }

    static inline std::shared_ptr<const game::PuzzleDatabase> database_;
    static inline std::optional<VerifyReport> report_;
};

TEST_F(ShippedDatabaseTest, EveryLevelIsProvenSolvable) {
    EXPECT_TRUE(report_->databaseProblems.empty());
    // Each failure is added on its own instead of asserting on the list, so one run names the
    // whole set of broken levels.
    for (const auto* failure : report_->Failures()) {
        ADD_FAILURE() << SeriesName(failure->mode) << " " << failure->index << ": " << failure->problem;
    }
    // A level the verifier passed over would leave no failure behind, so the number of results
    // must also match the three series together.
    EXPECT_EQ(report_->levels.size(), database_->LevelData.size() + database_->ChallengeLevelData.size() +
                                          database_->NormalChallengeLevelData.size());
}

TEST_F(ShippedDatabaseTest, NormalLevelsRampFromOnePourToTheLargestBoard) {
    const auto& levels = database_->LevelData;
    ASSERT_GE(levels.size(), 500u);
    EXPECT_LE(levels[0].BottleCount(), 3);
    EXPECT_EQ(Moves(LevelMode::Normal, 0), 1);
    int largest = 0;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        EXPECT_GE(levels[static_cast<std::size_t>(i)].BottleCount(), 2);
        if (i < 10) {
            EXPECT_LE(Moves(LevelMode::Normal, i), 6) << "level index " << i;
        }
        largest = std::max(largest, levels[static_cast<std::size_t>(i)].BottleCount());
    }
    // The largest board with the extra bottle still has a camera size, one more would not.
    EXPECT_NE(database_->CameraSizeFor(largest + 1), nullptr);
    EXPECT_EQ(database_->CameraSizeFor(largest + 2), nullptr);
    // Gentle: the average of each block of 50 levels never drops much below the block before.
    double previous = 0.0;
    // Only whole blocks are averaged: with 520 levels the loop stops after the start at 450 and
    // the last 20 are left out.
    for (std::size_t start = 0; start + 50 <= levels.size(); start += 50) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + 50; ++i) {
            sum += Moves(LevelMode::Normal, static_cast<int>(i));
        }
        // The comparison is with the block just before, not with the best so far: after an average
        // of 12.0 the next may be 11.5 but not 11.4. The first block meets a previous value of 0
        // and passes.
        EXPECT_GE(sum / 50.0, previous - 0.5) << "levels from index " << start;
        previous = sum / 50.0;
    }
}

TEST_F(ShippedDatabaseTest, ChallengeSeriesMixRestrictionsWithFairLimits) {
    struct Series {
        LevelMode mode;
        std::size_t minimum;
    };
    for (Series series : {Series{LevelMode::Challenge, 60}, Series{LevelMode::NormalChallenge, 15}}) {
        const auto& levels = LevelsOf(*database_, series.mode);
        EXPECT_GE(levels.size(), series.minimum);
        std::set<game::RestrictType> kinds;
        for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
            const auto& level = levels[static_cast<std::size_t>(i)];
            const int moves = Moves(series.mode, i);
            kinds.insert(level.restrictType);
            EXPECT_EQ(level.isNormalChallenge, series.mode == LevelMode::NormalChallenge);
            if (level.restrictType == game::RestrictType::Steps) {
                // The limit leaves at least one spare move over the verifier's solution, and at
                // most two plus a quarter of it in integer division. A solution of 10 moves allows
                // limits from 11 to 14, since 10 / 4 gives 2.
                EXPECT_GT(level.steps, moves);
                EXPECT_LE(level.steps, moves + 2 + moves / 4);
            }
            if (level.restrictType == game::RestrictType::Time) {
                // A solution of 10 moves needs a limit of at least 60 seconds.
                EXPECT_GE(level.time, 20 + 4 * moves);  // seconds: time to think about every move
            }
        }
        // Each series on its own has to use four different restriction types; the set is created
        // anew for each series, so one cannot make up for the other.
        EXPECT_EQ(kinds.size(), 4u);
    }
    EXPECT_EQ(database_->NormalChallengeLevelData.size(), 15u);
    const auto& unlock = database_->normalChallengeUnlockLevels;
    // There is at least one unlock level for each of the 15 normal challenges, and the assertion
    // also guards the access to the first entry below.
    ASSERT_GE(unlock.size(), 15u);
    EXPECT_EQ(unlock[0], 10);
    // The unlock levels must rise strictly: 10, 15, 15 fails because two neighbours are equal.
    EXPECT_TRUE(std::is_sorted(unlock.begin(), unlock.end(), std::less_equal<>()) &&
                std::adjacent_find(unlock.begin(), unlock.end()) == unlock.end());
}

// The first levels teach the game: strong colours that stand out from the pale default background
// and from each other, never a pale or grey one that reads as an empty glass or as milk.
TEST_F(ShippedDatabaseTest, TheFirstLevelsShowStrongClearlyDifferentColours) {
    const auto& palette = database_->Palette;
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        std::set<int> colors;
        for (const auto& bottle : database_->LevelData.at(static_cast<std::size_t>(index)).BottleData) {
            for (const auto& layer : bottle.WaterLayers) {
                colors.insert(layer.ColorIndex);
            }
        }
        // With no colours the loops below would check nothing and the test would pass for an empty
        // level.
        ASSERT_FALSE(colors.empty());
        for (int color : colors) {
            // A level that names a colour beyond the palette makes at() throw, which fails the
            // test instead of reading past the end.
            const game::RgbaColor& shown = palette.at(static_cast<std::size_t>(color));
            EXPECT_GE(Chroma(shown), 45.0) << "colour " << color;
            for (const game::RgbaColor& tone : DefaultBackgroundTones()) {
                EXPECT_GE(Difference(shown, tone), 30.0) << "colour " << color;
            }
            for (int other : colors) {
                // Taking only larger indices visits each pair once and never compares a colour
                // with itself: colours 1, 4 and 7 give 1-4, 1-7 and 4-7.
                if (other > color) {
                    EXPECT_GE(Difference(shown, palette.at(static_cast<std::size_t>(other))), 35.0)
                        << "colours " << color << " and " << other;
                }
            }
        }
    }
}

TEST_F(ShippedDatabaseTest, PaletteAndCataloguesAreComplete) {
    EXPECT_GE(database_->Palette.size(), 12u);
    // The palette as a whole may hold closer colours than the first ten levels, where two colours
    // of one level must differ by 35.
    EXPECT_GE(MeasureSpread(database_->Palette).smallestDifference, 20.0);
    EXPECT_EQ(database_->Skins.size(), 6u);
    EXPECT_EQ(database_->Caps.size(), 6u);
    EXPECT_EQ(database_->BackGrounds.size(), 6u);
    // The first entry of each catalogue is what a first start puts on the board, so the default
    // look has to stay at index 0.
    EXPECT_EQ(database_->Skins[0].Name, "default");
    EXPECT_EQ(database_->Caps[0].Name, "default");
    EXPECT_EQ(database_->BackGrounds[0].Name, "default");
    std::set<game::RewardType> rewardKinds;
    for (const auto& reward : database_->challengeRewardDatas) {
        rewardKinds.insert(reward.RewardType);
    }
    // Economy::ChallengeReward repeats after 14 days and finds nothing for a day beyond the end of
    // the list, so a shorter list would leave days without a reward.
    EXPECT_EQ(database_->challengeRewardDatas.size(), 14u);
    EXPECT_EQ(rewardKinds.size(), 4u);
    EXPECT_FALSE(database_->cashRules.empty());
    // Preview images are matched in number to the normal challenges, so adding a level there calls
    // for another image.
    EXPECT_EQ(database_->previewImage.size(), database_->NormalChallengeLevelData.size());
}

}  // namespace
}  // namespace levelgen

/*
 * Plays whole boards through taps: the first tap selects a source, the second books a pour or is
 * refused. Tap leaves the pour in flight, while Pour also plays it to its end, where wins and
 * stuck boards are detected. What the manager reports to the rest of the game is collected as
 * counters and flags in the recording hooks. Those counters add up over several levels in one test
 * unless the hooks are replaced.
 */
#include "game/board/BottlesManager.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace game::testing {
namespace {

using BottlesManagerTest = BoardTest;

TEST_F(BottlesManagerTest, ALevelOfThreeFilledAndTwoEmptyBottlesBuildsFiveBottles) {
    StartLevel(Level({Filled({{1, 0}, {3, 1}}), Filled({{1, 1}, {3, 0}}), Filled({{2, 2}})}, 2));
    ASSERT_EQ(BottlesManager::Bottles().size(), 5u);
    // Filled bottles take the first indices, 0 to 2, and the empty ones follow.
    EXPECT_FALSE(Bottle(2).IsEmpty());
    EXPECT_TRUE(Bottle(3).IsEmpty());
    EXPECT_TRUE(Bottle(4).IsEmpty());
}

TEST_F(BottlesManagerTest, TappingTheSelectedBottleAgainDeselectsItAndIsNoGuideStep) {
    hooks.curLevelIndex = 0;
    StartLevel(Level({Filled({{2, 0}}), Filled({{2, 0}})}, 0));
    Tap(0);
    EXPECT_EQ(BottlesManager::SourceBottle(), &Bottle(0));
    Tap(0);
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);
    // Two taps left one entry, so the tap that deselected reported nothing.
    EXPECT_EQ(hooks.guideUpdates, (std::vector<int>{0}));
    Tap(1);
    EXPECT_EQ(hooks.guideUpdates, (std::vector<int>{0, 1}));
}

TEST_F(BottlesManagerTest, OnLevelStartIsSentOnceAfterEachLevelStart) {
    const LevelData level = Level({Filled({{2, 0}, {2, 1}}), Filled({{2, 1}, {2, 0}})}, 1);
    StartLevel(level);
    Tap(0);
    Tap(0);
    Tap(1);
    EXPECT_EQ(hooks.levelStarts, 1);
    StartLevel(level);
    Tap(1);
    // The counter is not reset between levels, so 2 means one more start for the second level.
    EXPECT_EQ(hooks.levelStarts, 2);
}

TEST_F(BottlesManagerTest, APourMovesTheTopLayerLimitedByTheRoomLeftAndIsRecorded) {
    // The target holds 3 of 4 units, so of the 2 units on top of the source only 4 - 3 = 1 fits.
    StartLevel(Level({Filled({{2, 3}, {2, 1}}), Filled({{1, 3}, {2, 2}})}, 0));
    Tap(0);
    Tap(1);
    ASSERT_EQ(BottlesManager::MoveOpStack().size(), 1u);
    const BottleMoveData move = BottlesManager::MoveOpStack().back();
    EXPECT_EQ(move.Source, 0);
    EXPECT_EQ(move.Target, 1);
    EXPECT_EQ(move.ColorIndex, 3);
    EXPECT_FLOAT_EQ(move.Amount, 1.0f);
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);
}

TEST_F(BottlesManagerTest, TheAmountIsTheTopLayerRoundedHalfToEvenThenLimitedByRoom) {
    struct Case {
        float top, targetTotal, amount;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. The room is
    // applied after that, so 2.97 becomes 3 and is then cut to 4 - 2 = 2.
    const Case cases[] = {{2.03f, 0, 2}, {2.5f, 0, 2},  {3.5f, 0, 4}, {1.5f, 0, 2},
                          {0.5f, 0, 0},  {2.03f, 3, 1}, {2.97f, 2, 2}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PourRules::PourAmount(c.top, c.targetTotal), c.amount)
            << c.top << " into " << c.targetTotal;
    }
    // The same through a tap on a board whose layers drifted.
    StartLevel(Level({Filled({{2, 3}, {2, 1}})}, 1));
    // Drift is written straight into the layer, in place of the small errors that streaming
    // leaves.
    Bottle(0).Layers.back().Amount = 2.03f;
    Tap(0);
    Tap(1);
    EXPECT_FLOAT_EQ(BottlesManager::MoveOpStack().back().Amount, 2.0f);
}

TEST_F(BottlesManagerTest, ARefusedPourShakesTheTappedBottleClearsTheSelectionAndSaysWhy) {
    // Bottle 1 has room for one unit but a different top colour, so the colour is the only reason
    // against the first pour.
    StartLevel(Level({Filled({{2, 3}, {2, 1}}), Filled({{1, 4}, {2, 2}}), Filled({{1, 5}, {3, 2}})}, 0));
    GiveCapAndShake(Bottle(1));
    GiveCapAndShake(Bottle(2));
    Tap(0);
    Tap(1);
    EXPECT_TRUE(Bottle(1).isVibration());
    EXPECT_FALSE(Bottle(0).isVibration());
    EXPECT_EQ(hooks.refusalSounds, 1);
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);
    EXPECT_TRUE(hooks.isColorWrong);
    EXPECT_FALSE(hooks.isBottleFull);
    EXPECT_TRUE(BottlesManager::MoveOpStack().empty());
    // Ends the shake by hand, as the animation would. Bottle 1 must be at rest for the later check
    // and for the tap that selects it again.
    Bottle(1).VibrationEndEvent();

    // Bottle 2 is full: that is the reason now; the colour flag keeps its value until an allowed pour.
    Tap(0);
    Tap(2);
    EXPECT_TRUE(hooks.isBottleFull);
    EXPECT_TRUE(hooks.isColorWrong);
    EXPECT_TRUE(Bottle(2).isVibration());
    EXPECT_FALSE(Bottle(1).isVibration());
    EXPECT_EQ(hooks.refusalSounds, 2);

    // A bottle without a shake animation ends its shake at once: it never stays deaf to taps.
    Tap(1);
    // Bottle 0 was given no shake above, so this refusal covers the case without an animation.
    Tap(0);
    EXPECT_EQ(hooks.refusalSounds, 3);
    EXPECT_FALSE(Bottle(0).isVibration());
}

TEST_F(BottlesManagerTest, ACompletedBottleTakesNoTapsButAFullMixedOneCanBeLifted) {
    StartLevel(Level({Filled({{4, 1}}), Filled({{2, 2}, {2, 3}})}, 1));
    // Four units of one colour are complete, so the tap selects nothing. Bottle 1 is just as full,
    // but its two colours still have to be sorted.
    Tap(0);
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);
    Tap(1);
    EXPECT_EQ(BottlesManager::SourceBottle(), &Bottle(1));
}

TEST_F(BottlesManagerTest, AReceivingBottleTakesMorePoursOfItsColourButCannotBeLifted) {
    StartLevel(Level({Filled({{1, 6}, {3, 0}}), Filled({{1, 6}, {3, 1}})}, 1));
    Tap(0);
    Tap(2);
    ASSERT_EQ(Bottle(2).State(), BottleState::PourIn);
    // No source is selected here, so this tap would lift the bottle if receiving did not prevent
    // it.
    Tap(2);
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);
    Tap(1);
    Tap(2);
    EXPECT_EQ(BottlesManager::MoveOpStack().size(), 2u);
    EXPECT_EQ(Bottle(2).pourInBottleCount(), 2);
    // Both units of colour 6 share one layer even though neither has arrived yet.
    EXPECT_EQ(Bottle(2).Layers.size(), 1u);
    // A bottle on its way cannot be tapped at all.
    Tap(0);
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);
}

TEST_F(BottlesManagerTest, TheMoveThatReachesTheStepLimitOpensTheFailedPageAndStillPlays) {
    LevelData level =
        Level({Filled({{1, 0}, {1, 1}, {1, 0}, {1, 1}}), Filled({{1, 1}, {1, 0}, {1, 1}, {1, 0}})}, 2);
    level.restrictType = RestrictType::Steps;
    level.steps = 5;
    hooks.mode = LevelMode::Challenge;
    StartLevel(level);
    // These pours are all allowed but do not solve the board: afterwards bottle 2 holds three
    // units of colour 0 and bottle 3 two of colour 1, with the rest still in bottles 0 and 1.
    const std::pair<int, int> moves[] = {{0, 2}, {1, 3}, {0, 3}, {1, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i) {
        Pour(moves[i].first, moves[i].second);
    }
    EXPECT_EQ(hooks.failedPagesOpened, 0);
    // Tapped instead of poured to the end, so the page is seen to open at the booking, while the
    // bottle is still on its way.
    Tap(moves[4].first);
    Tap(moves[4].second);
    EXPECT_EQ(hooks.failedPagesOpened, 1);
    EXPECT_EQ(hooks.stepDisplays, 5);
    EXPECT_EQ(Bottle(0).State(), BottleState::MoveTo);
}

// The last allowed move may be the one that solves the board: the level is won, never failed,
// also when an earlier pour is still in flight and the two together solve it.
TEST_F(BottlesManagerTest, ALastAllowedMoveThatSolvesTheBoardWinsInsteadOfFailing) {
    struct Case {
        const char* name;
        LevelData level;
        std::vector<std::pair<int, int>> moves;
        bool lastMoveWhileFirstInFlight;
    };
    // In the first case, 0 into 1 completes colour 0, and bottle 2 then completes colour 1 in
    // bottle 0. In the second, two halves meet in the empty bottle: 2 + 2 = 4.
    const Case cases[] = {
        {"one move after another",
         Level({Filled({{2, 0}, {2, 1}}), Filled({{2, 0}}), Filled({{2, 1}})}, 0),
         {{0, 1}, {2, 0}},
         false},
        {"both pours in flight", Level({Filled({{2, 0}}), Filled({{2, 0}})}, 1), {{0, 2}, {1, 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh hooks for each case, or the counts of the previous one would carry over.
        hooks = RecordingHooks();
        hooks.curLevelIndex = 3;
        hooks.mode = LevelMode::Challenge;
        LevelData level = c.level;
        level.restrictType = RestrictType::Steps;
        // The limit equals the number of moves, so the winning move is also the one that reaches
        // it.
        level.steps = static_cast<int>(c.moves.size());
        StartLevel(level);
        const auto [lastFrom, lastTo] = c.moves.back();
        if (c.lastMoveWhileFirstInFlight) {
            Tap(c.moves[0].first);
            Tap(c.moves[0].second);
        } else {
            Pour(c.moves[0].first, c.moves[0].second);
        }
        Tap(lastFrom);
        Tap(lastTo);
        // Checked before the last stream has run: the decision against failing must already rest
        // on the booked amounts, since the layers do not show the win yet.
        EXPECT_EQ(hooks.failedPagesOpened, 0);
        EXPECT_EQ(hooks.stepDisplays, 2);
        PourMoveStepper::PlayToEnd(Bottle(c.moves[0].first));
        PourMoveStepper::PlayToEnd(Bottle(lastFrom));
        EXPECT_TRUE(BottlesManager::IsDone());
        EXPECT_GE(hooks.finishLevelCalls, 1);
        EXPECT_EQ(hooks.failedPagesOpened, 0);
    }
}

TEST_F(BottlesManagerTest, NormalLevelsCountNoSteps) {
    LevelData level = Level({Filled({{2, 0}, {2, 1}}), Filled({{2, 1}, {2, 0}})}, 1);
    level.restrictType = RestrictType::Steps;
    level.steps = 1;
    // The mode is left at its default, so the limit of one step, reached by the first pour, has no
    // effect.
    StartLevel(level);
    Pour(0, 2);
    EXPECT_EQ(hooks.failedPagesOpened, 0);
    EXPECT_EQ(hooks.stepDisplays, 0);
}

// The function returns true when a pour is possible: an empty bottle is there, or two bottles
// share a top colour and at least one of them has room.
TEST_F(BottlesManagerTest, ContainsDuplicateFindsWhetherAnyPourIsLeft) {
    struct Case {
        const char* name;
        LevelData level;
        bool pourLeft;
    };
    const Case cases[] = {
        {"distinct full single colours", Level({Filled({{4, 0}}), Filled({{4, 1}}), Filled({{4, 2}})}, 0),
         false},
        {"an empty bottle", Level({Filled({{4, 0}})}, 1), true},
        {"same top, both full", Level({Filled({{2, 0}, {2, 1}}), Filled({{2, 0}, {2, 2}})}, 0), false},
        {"same top, second has room", Level({Filled({{2, 0}, {2, 1}}), Filled({{2, 0}})}, 0), true},
        {"same top, first has room", Level({Filled({{2, 0}}), Filled({{2, 0}, {2, 1}})}, 0), true},
        {"colours below the top do not count", Level({Filled({{1, 0}, {3, 1}}), Filled({{1, 1}, {3, 0}})}, 0),
         false},
    };
    for (const Case& c : cases) {
        StartLevel(c.level);
        EXPECT_EQ(BottlesManager::ContainsDuplicate(BottlesManager::Bottles()), c.pourLeft) << c.name;
    }
    BottlesManager::NoSteps();
    // Exactly 1 also shows that starting the boards above, stuck ones included, announced nothing.
    EXPECT_EQ(hooks.noSteps, 1);
}

TEST_F(BottlesManagerTest, TheMoveThatSolvesTheBoardFinishesTheLevelOnceAndLaterTapsAreIgnored) {
    StartLevel(Level({Filled({{2, 0}}), Filled({{2, 0}})}, 0));
    Pour(0, 1);
    EXPECT_TRUE(BottlesManager::IsDone());
    EXPECT_TRUE(BottlesManager::Finished());
    EXPECT_EQ(hooks.victories, 1);
    EXPECT_EQ(hooks.finishLevelCalls, 1);
    EXPECT_EQ(hooks.noSteps, 0);
    Tap(0);
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);
    // Settles the last move a second time; a finished level must not report another victory.
    BottlesManager::EndOfMoveSettle(Bottle(1));
    EXPECT_EQ(hooks.victories, 1);
}

TEST_F(BottlesManagerTest, AStuckBoardAnnouncesNoSteps) {
    // Bottles 1 and 3 share the top colour 1, which makes the pour below possible. Afterwards the
    // tops are 0, 1, 2 and 3, and the room left in bottle 3 helps no one.
    StartLevel(Level({Filled({{1, 0}, {3, 4}}), Filled({{1, 1}, {2, 2}}), Filled({{1, 2}, {3, 5}}),
                      Filled({{1, 1}, {2, 3}})},
                     0));
    Pour(3, 1);  // bottle 1 is now full and every top colour differs
    EXPECT_EQ(hooks.noSteps, 1);
    EXPECT_EQ(hooks.finishLevelCalls, 0);
}

TEST_F(BottlesManagerTest, UndoPutsTheBoardBackAndUncapsACompletedTarget) {
    StartLevel(Level({Filled({{1, 3}, {3, 1}}), Filled({{3, 3}})}, 1));
    GiveCapAndShake(Bottle(0));
    GiveCapAndShake(Bottle(1));
    // Copies, because the pour changes the layers they are compared with later.
    const std::vector<WaterLayer> before0 = Bottle(0).Layers;
    const std::vector<WaterLayer> before1 = Bottle(1).Layers;
    Pour(0, 1);
    // 3 + 1 = 4 units of colour 3 complete the target, so the undo has a cap to take off again.
    ASSERT_TRUE(Bottle(1).IsDone());
    ASSERT_TRUE(Bottle(1).IsCapped());
    ASSERT_TRUE(BottlesManager::CanUndo());
    BottlesManager::Undo();
    ExpectLayersNear(Bottle(0).Layers, before0);
    ExpectLayersNear(Bottle(1).Layers, before1);
    EXPECT_FLOAT_EQ(Bottle(1).DestTotalAmount(), 3.0f);
    EXPECT_FALSE(Bottle(1).IsCapped());
    EXPECT_FALSE(Bottle(0).IsCapped());
    EXPECT_FALSE(BottlesManager::CanUndo());
    // With an empty stack this must change nothing.
    BottlesManager::Undo();  // nothing left to undo
    ExpectLayersNear(Bottle(0).Layers, before0);
}

TEST_F(BottlesManagerTest, ARebuildDuringARunningPourLeavesNoMoveCounted) {
    StartLevel(Level({Filled({{2, 0}, {2, 1}}), Filled({{2, 1}, {2, 0}})}, 2));
    Tap(0);
    Tap(2);
    Tap(1);
    Tap(3);
    ASSERT_EQ(BottleController::ActiveBottleCount(), 2);
    // One pour is now mid-stream while the other has only been booked, so the rebuild has to end
    // both kinds.
    Bottle(0).BeginPouring();
    Bottle(0).PourFrame(0.2f);

    StartLevel(Level({Filled({{2, 0}}), Filled({{2, 0}})}, 0));  // a smaller board
    // The count belongs to the class and not to a board, so a move that was not cancelled would
    // still be counted on the new one.
    EXPECT_EQ(BottleController::ActiveBottleCount(), 0);
    EXPECT_TRUE(BottlesManager::MoveOpStack().empty());
    for (BottleController* bottle : BottlesManager::Bottles()) {
        EXPECT_EQ(bottle->State(), BottleState::Idle);
        EXPECT_FALSE(bottle->HasPourMove());
    }
}

TEST_F(BottlesManagerTest, TheExtraBottleJoinsTheBoardEmptyAndAResetDiscardsIt) {
    const LevelData level = Level({Filled({{2, 0}, {2, 1}}), Filled({{2, 1}, {2, 0}})}, 1);
    StartLevel(level);
    BottlesManager::AddEmptyBottle();
    ASSERT_EQ(BottlesManager::Bottles().size(), 4u);
    EXPECT_TRUE(Bottle(3).IsEmpty());
    EXPECT_TRUE(BottlesManager::ExtraEmptyBottleGetted());

    Pour(0, 3);
    BottlesManager::ResetBottles();
    EXPECT_EQ(BottlesManager::Bottles().size(), 5u);  // the outgoing board got the bottle back
    // Until the slide is played, Bottles() still returns the outgoing board. The new one then has
    // the level's own 2 filled and 1 empty bottles.
    ASSERT_TRUE(BottlesManager::PlayPendingSlide());
    EXPECT_EQ(BottlesManager::Bottles().size(), 3u);
    EXPECT_EQ(Bottle(0).Layers.size(), 2u);
    EXPECT_TRUE(BottlesManager::MoveOpStack().empty());
}

}  // namespace
}  // namespace game::testing

/*
 * Drives single bottles through a pour by hand, without the board's tap handling. PourTo books the
 * amounts at once, BeginPouring and repeated PourFrame calls move the water, and EndTransfer,
 * BeginMoveBack and FinishMoveBack bring the giver back to rest. An undo skips the stream, and a
 * cancel ends it early. The count of active bottles is shared by the whole class, so the tests
 * check that it returns to zero.
 */
#include "game/board/BottleController.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace game::testing {
namespace {

class BottleControllerTest : public BoardTest {
protected:
    // ResetLayers reads the level through the hooks, so the level has to be stored there first. An
    // index past the filled bottles gives an empty one.
    void Load(BottleController& bottle, const LevelData& level, int index) {
        hooks.levelData = level;
        bottle.ResetLayers(index);
    }
    static float Sum(const BottleController& bottle) {
        float sum = 0.0f;
        for (const auto& layer : bottle.Layers) {
            sum += layer.Amount;
        }
        return sum;
    }
    // Takes a booked pour from the start of the stream to the giver's return, with frames of a
    // fixed length.
    static void PlayStream(BottleController& giver, float frameSeconds = 1.0f / 60.0f) {
        giver.BeginPouring();
        // The body is empty because PourFrame does the work; it returns false once the stream has
        // ended.
        while (giver.PourFrame(frameSeconds)) {
        }
        giver.EndTransfer();
        giver.BeginMoveBack();
        giver.FinishMoveBack();
    }
};

TEST_F(BottleControllerTest, BookingAPourChangesAmountsAtOnceAndLayersOnlyWhenTheStreamRuns) {
    BottleController& giver = NewBottle();
    BottleController& receiver = NewBottle();
    // Filled lists layers from the top down, while Layers runs from the bottom up, so this bottle
    // holds {2, 1} below {2, 5}.
    Load(giver, Level({Filled({{2, 5}, {2, 1}})}, 1), 0);
    Load(receiver, Level({Filled({{2, 5}, {2, 1}})}, 1), 1);

    giver.PourTo(receiver, 5, 2, false);

    // Booking puts an empty layer of colour 5 in the receiver for the stream to fill, while its
    // booked total is already 2.
    EXPECT_EQ(receiver.Layers, (std::vector<WaterLayer>{{0, 5}}));
    EXPECT_FLOAT_EQ(receiver.DestTotalAmount(), 2.0f);
    // The giver still shows its 4 units although 2 of them are already promised away.
    EXPECT_EQ(giver.Layers, (std::vector<WaterLayer>{{2, 1}, {2, 5}}));
    EXPECT_FLOAT_EQ(giver.DestTotalAmount(), 2.0f);
    EXPECT_EQ(giver.State(), BottleState::MoveTo);
    EXPECT_EQ(receiver.State(), BottleState::PourIn);
    EXPECT_EQ(receiver.pourInBottleCount(), 1);
    EXPECT_EQ(BottleController::ActiveBottleCount(), 1);

    PlayStream(giver);
    EXPECT_EQ(giver.Layers, (std::vector<WaterLayer>{{2, 1}}));  // poured whole: the layer is gone
    EXPECT_NEAR(receiver.TopLayer().Amount, 2.0f, 1e-4f);
    EXPECT_EQ(giver.State(), BottleState::Idle);
    EXPECT_EQ(receiver.pourInBottleCount(), 0);
    EXPECT_EQ(BottleController::ActiveBottleCount(), 0);
    EXPECT_FLOAT_EQ(giver.opAmount(), 0.0f);
    EXPECT_FLOAT_EQ(receiver.opAmount(), 0.0f);
}

TEST_F(BottleControllerTest, APartlyPouredTopLayerKeepsItsRest) {
    const LevelData level = Level({Filled({{3, 2}, {1, 0}}), Filled({{3, 2}})}, 0);
    BottleController& giver = NewBottle();
    BottleController& receiver = NewBottle();
    GiveCapAndShake(giver);
    GiveCapAndShake(receiver);
    Load(giver, level, 0);
    Load(receiver, level, 1);

    giver.PourTo(receiver, 2, 1, false);
    PlayStream(giver);

    EXPECT_EQ(giver.Layers.size(), 2u);
    EXPECT_NEAR(giver.TopLayer().Amount, 2.0f, 1e-4f);
    EXPECT_EQ(receiver.Layers.size(), 1u);
    EXPECT_NEAR(receiver.TopLayer().Amount, 4.0f, 1e-4f);
    // 3 + 1 units of colour 2 fill the bottle with one colour, so it is done and gets its cap. The
    // giver keeps two colours and stays open.
    EXPECT_TRUE(receiver.IsDone());
    EXPECT_TRUE(receiver.IsCapped());
    EXPECT_FALSE(giver.IsCapped());
}

TEST_F(BottleControllerTest, ALongFrameStreamsNoMoreThanWasBooked) {
    const LevelData level = Level({Filled({{3, 2}, {1, 0}}), Filled({{3, 2}})}, 0);
    BottleController& giver = NewBottle();
    BottleController& receiver = NewBottle();
    Load(giver, level, 0);
    Load(receiver, level, 1);

    giver.PourTo(receiver, 2, 1, false);
    PlayStream(giver, 0.9f);  // one frame covers almost twice the pour time

    // The frame is cut to the single booked unit: 3 - 1 = 2 here and 3 + 1 = 4 in the receiver.
    EXPECT_FLOAT_EQ(giver.TopLayer().Amount, 2.0f);
    EXPECT_FLOAT_EQ(receiver.TopLayer().Amount, 4.0f);
}

TEST_F(BottleControllerTest, TwoConcurrentPoursOfOneColourStreamIntoTheSameTopLayer) {
    const LevelData level = Level({Filled({{1, 7}, {3, 0}}), Filled({{1, 7}, {3, 1}}), Filled({{1, 7}})}, 0);
    BottleController& first = NewBottle();
    BottleController& second = NewBottle();
    BottleController& receiver = NewBottle();
    Load(first, level, 0);
    Load(second, level, 1);
    Load(receiver, level, 2);

    first.PourTo(receiver, 7, 1, false);
    // The first booking already counts, so the receiver expects 1 + 1 + 1 = 3 units, and this pour
    // joins the same layer instead of adding one.
    second.PourTo(receiver, 7, 1, false);
    EXPECT_EQ(receiver.Layers.size(), 1u);
    EXPECT_EQ(receiver.pourInBottleCount(), 2);
    EXPECT_EQ(BottleController::ActiveBottleCount(), 2);

    first.BeginPouring();
    second.BeginPouring();
    bool streaming = true;
    while (streaming) {
        // Both results are stored before they are combined. Calling the two inside one || would
        // stop the second bottle's stream for as long as the first one runs.
        const bool firstStreams = first.PourFrame(1.0f / 60.0f);
        const bool secondStreams = second.PourFrame(1.0f / 60.0f);
        streaming = firstStreams || secondStreams;
    }
    first.EndTransfer();
    second.EndTransfer();
    first.FinishMoveBack();
    second.FinishMoveBack();

    EXPECT_EQ(receiver.Layers.size(), 1u);
    EXPECT_NEAR(receiver.TopLayer().Amount, 3.0f, 1e-4f);
    EXPECT_EQ(BottleController::ActiveBottleCount(), 0);
}

TEST_F(BottleControllerTest, UndoMovesTheWaterBackAtOnceWithoutChangingState) {
    const LevelData level = Level({Filled({{2, 3}, {2, 1}}), Filled({{1, 4}})}, 1);
    BottleController& giver = NewBottle();
    BottleController& receiver = NewBottle();
    BottleController& empty = NewBottle();
    Load(giver, level, 0);
    Load(receiver, level, 1);
    Load(empty, level, 2);

    // 2 units of colour 3 went from giver to the empty bottle; give them back.
    giver.PourTo(empty, 3, 2, false);
    PlayStream(giver);
    // With the last argument true the water changes bottles within the call, with no stream to
    // play and no active bottle counted.
    empty.PourTo(giver, 3, 2, true);
    EXPECT_TRUE(empty.IsEmpty());
    // The giver's top was colour 1 after the pour, so the returned colour 3 comes back as a layer
    // of its own.
    EXPECT_EQ(giver.Layers, (std::vector<WaterLayer>{{2, 1}, {2, 3}}));
    EXPECT_FLOAT_EQ(giver.DestTotalAmount(), 4.0f);
    EXPECT_EQ(BottleController::ActiveBottleCount(), 0);

    // Back into a bottle whose top colour differs: a new layer; the giver's top only shrinks.
    receiver.SetState(BottleState::PourIn);
    giver.PourTo(receiver, 3, 1, true);
    EXPECT_EQ(receiver.Layers, (std::vector<WaterLayer>{{1, 4}, {1, 3}}));
    EXPECT_EQ(giver.TopLayer(), WaterLayer(1, 3));
    EXPECT_EQ(receiver.State(), BottleState::PourIn);
}

TEST_F(BottleControllerTest, CancellingAPourLandsTheWaterInFlightAndStopsCountingTheMove) {
    const LevelData level = Level({Filled({{2, 3}, {2, 1}})}, 1);
    BottleController& giver = NewBottle();
    BottleController& receiver = NewBottle();
    Load(giver, level, 0);
    Load(receiver, level, 1);

    giver.PourTo(receiver, 3, 2, false);
    giver.BeginPouring();
    // A single frame; whatever it has not moved of the 2 booked units must be landed by the
    // cancel.
    giver.PourFrame(0.3f);
    giver.CancelPourMove();

    EXPECT_EQ(BottleController::ActiveBottleCount(), 0);
    EXPECT_EQ(giver.State(), BottleState::Idle);
    EXPECT_EQ(receiver.State(), BottleState::Idle);
    EXPECT_EQ(giver.Layers, (std::vector<WaterLayer>{{2, 1}}));
    EXPECT_FLOAT_EQ(receiver.TopLayer().Amount, 2.0f);
    // Compares the water that arrived with the booked total, which the cancel must leave in
    // agreement.
    EXPECT_FLOAT_EQ(Sum(receiver), receiver.DestTotalAmount());
}

}  // namespace
}  // namespace game::testing

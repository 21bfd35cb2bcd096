// The board in its scene: the pour move's timing and tilt, the refusal shake, caps, rebuilds that
// cut moves short, and taps through the real pointer path.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <set>

#include "SceneBoardFixture.h"
#include "game/board/BoardAutomation.h"
#include "game/board/SpoutController.h"
#include "game/board/UITouchHandler.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/input/InputRouter.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"

namespace game::testing {
namespace {

using BoardAnimationTest = SceneBoardTest;

// Two bottles, the left one (board index 0) with a layer of `leftTop` units of colour 1 on top of
// a base of colour 0, the right one with `rightTop` units of colour 1 over the same base, plus
// empty ones after them.
LevelData TwoColumns(float leftTop, float leftBase, float rightTop, float rightBase, int empty) {
    std::vector<BottleData> filled;
    // Filled takes {amount, colour} pairs from the top layer down. A base of 0 is left out rather
    // than added as an empty layer, so TwoColumns(1, 0, ...) gives a left bottle with a single
    // layer.
    filled.push_back(leftBase > 0 ? Filled({{leftTop, 1}, {leftBase, 0}}) : Filled({{leftTop, 1}}));
    filled.push_back(rightBase > 0 ? Filled({{rightTop, 1}, {rightBase, 0}}) : Filled({{rightTop, 1}}));
    return Level(std::move(filled), empty);
}

// Times are seconds since the watch began, each taken at the first frame that shows the state. A
// value still at -1 means the state was not seen, which fails the comparisons made on it.
struct PourTimes {
    double pourOut = -1, moveBack = -1, idle = -1, receiverIdle = -1;
    float deepestTilt = 0;  // degrees, signed, while pouring
};

// Plays a pour already booked on `giver` to the end of its checks, noting when each phase began.
PourTimes WatchPour(BottleController& giver, BottleController& receiver) {
    // The pour must be booked before this call. A bottle still Idle on the first frame would have
    // its idle time noted at once, instead of at the end of the move.
    PourTimes times;
    const double start = engine::Clock::Time();
    // Runs all 360 frames with no early exit, because the receiver settles after the giver and the
    // caller then checks the board at rest.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        engine::Runtime::RunFrame(kFrame);
        const double now = engine::Clock::Time() - start;
        if (giver.State() == BottleState::PourOut && times.pourOut < 0) {
            times.pourOut = now;
        }
        if (giver.State() == BottleState::PourOut) {
            const float tilt = giver.GetTransform().EulerAngles().z;
            // Compares magnitudes but stores the signed angle, so one value tells both how far the
            // bottle tilted and to which side.
            if (std::abs(tilt) > std::abs(times.deepestTilt)) {
                times.deepestTilt = tilt;
            }
        }
        if (giver.State() == BottleState::MoveBack && times.moveBack < 0) {
            times.moveBack = now;
        }
        if (giver.State() == BottleState::Idle && times.idle < 0) {
            times.idle = now;
        }
        if (receiver.State() == BottleState::Idle && times.receiverIdle < 0) {
            times.receiverIdle = now;
        }
    }
    return times;
}

// Each case is timed against the giver's own moveDuration: one move to get there, one per unit
// poured, one to return. One unit therefore ends after 3 moves and four units after 6, and the
// receiver turns Idle 0.4 s later.
TEST_F(BoardAnimationTest, PoursOfOneAndFourUnitsTakeTheirTimesAndTiltAsFarAsTheyPour) {
    struct Case {
        const char* name;
        LevelData level;
        int from, to, color;
        float amount;
        float expectedTop;       // the receiver's top layer afterwards
        float quarterTurnShare;  // how much of the turn to the horizontal the pour needs, 0 = don't check
    };
    // In the first case the receiver's single unit of colour 1 grows to 2. In the second a full
    // bottle empties its 4 units into the empty bottle at index 2, which takes the whole quarter
    // turn, so the tilt is checked against -90 degrees.
    const Case cases[] = {
        {"one unit", TwoColumns(1, 1, 1, 2, 0), 0, 1, 1, 1.0f, 2.0f, 0.0f},
        {"four units", Level({Filled({{2, 1}, {2, 0}}), Filled({{4, 2}})}, 1), 1, 2, 2, 4.0f, 4.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(c.level);
        BottleController& giver = Bottle(c.from);
        BottleController& receiver = Bottle(c.to);
        // A target on the right is the premise of the negative tilt expected below.
        ASSERT_GT(receiver.GetTransform().Position().x, 0.0f);
        // Booked directly: a full single-colour bottle takes no taps.
        giver.PourTo(receiver, c.color, c.amount, false);
        const PourTimes times = WatchPour(giver, receiver);
        const double move = giver.moveDuration();
        const double pour = move * c.amount;
        // States are sampled once per frame, so a phase can be noted up to a frame late. The extra
        // 1e-6 absorbs rounding of the clock.
        const double frame = kFrame + 1e-6;

        EXPECT_NEAR(times.pourOut, move, frame);
        EXPECT_NEAR(times.moveBack, move + pour, frame);
        EXPECT_NEAR(times.idle, move + pour + move, frame);
        EXPECT_NEAR(times.receiverIdle, move + pour + move + 0.4, frame);
        ASSERT_FALSE(hooks.pourClips.empty());
        // Clips are numbered from 0 by the units poured: one unit plays clip 0, four units clip 3.
        EXPECT_EQ(hooks.pourClips.back(), static_cast<int>(c.amount) - 1);
        // RecordingHooks hands out the number of clips played so far as the token, so the newest
        // token equals the list's size. The hooks keep counting across both cases, and this still
        // matches the sound last started.
        EXPECT_EQ(hooks.stoppedSounds.back(), static_cast<SoundToken>(hooks.pourClips.size()));

        EXPECT_NEAR(receiver.TopLayer().Amount, c.expectedTop, 1e-3f);
        EXPECT_EQ(BottleController::ActiveBottleCount(), 0);
        EXPECT_EQ(ActiveSpouts(), 0);
        // Exact comparison on purpose: the end of the move has to put the rest pose back, not
        // merely come close to it.
        EXPECT_EQ(giver.GetTransform().EulerAngles().z, 0.0f);
        EXPECT_EQ(giver.GetTransform().Position(), giver.originPos());
        EXPECT_LT(times.deepestTilt, -1.0f);  // a target on the right: clockwise
        if (c.quarterTurnShare > 0.0f) {
            EXPECT_NEAR(times.deepestTilt, -90.0f * c.quarterTurnShare, 1.0f);
        }
    }
}

TEST_F(BoardAnimationTest, ATargetOnTheLeftIsPouredIntoOverTheLeftLip) {
    StartLevel(TwoColumns(1, 1, 1, 2, 0));
    BottleController& giver = Bottle(1);
    BottleController& target = Bottle(0);
    ASSERT_LT(target.GetTransform().Position().x, 0.0f);
    giver.PourTo(target, 1, 1, false);
    ASSERT_TRUE(RunUntil([&] { return giver.State() == BottleState::PourOut; }));
    // A few frames into the pour give the tilt time to grow and the spout time to appear.
    Frames(5);
    EXPECT_GT(giver.GetTransform().EulerAngles().z, 0.0f);  // counter-clockwise
    EXPECT_LT(giver.curTopPivot()->GetTransform().LocalPosition().x, 0.0f);
    // The spout hangs from the lip into the target.
    ASSERT_EQ(ActiveSpouts(), 1);
    const glm::vec3 lip = giver.curTopPivot()->GetTransform().Position();
    // The lip is expected 0.1 units right of the target's centre, on the side the giver stands,
    // within 0.05.
    EXPECT_NEAR(lip.x, target.GetTransform().Position().x + 0.1f, 0.05f);
}

TEST_F(BoardAnimationTest, ACompletedTargetIsCappedWithItsSoundAndEffectAndUndoUncapsIt) {
    // The target holds 3 units of colour 2 and gets the fourth from bottle 0, which makes it full
    // of one colour and so complete.
    StartLevel(Level({Filled({{1, 2}, {3, 0}}), Filled({{3, 2}})}, 1));
    BottlesManager::CheckHitBottle(Bottle(0));
    BottlesManager::CheckHitBottle(Bottle(1));
    ASSERT_TRUE(RunUntil([] { return BottleController::ActiveBottleCount() == 0; }));
    BottleController& target = Bottle(1);
    EXPECT_TRUE(target.IsDone());
    EXPECT_TRUE(target.IsCapped());
    Seconds(0.9);  // the cap comes down, then the bottle bounces
    EXPECT_EQ(hooks.fillUps, 1);
    EXPECT_EQ(target.cap()->GetTransform().Position(),
              target.cap()->Parent()->Find("CapClose")->GetTransform().Position());
    EXPECT_EQ(target.GetTransform().Position(), target.originPos());
    corvane::Pool* effects = corvane::PoolManager::GetPoolByName("CompleteEffect");
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->PooledObjects().size(), 1u);
    EXPECT_TRUE(effects->PooledObjects()[0]->ActiveSelf());

    BottlesManager::Undo();
    EXPECT_FALSE(target.IsCapped());
    // Undo takes the poured unit back out, 4 - 1 = 3, so the bottle is no longer complete and its
    // cap has to go.
    EXPECT_NEAR(target.TopLayer().Amount, 3.0f, 1e-3f);
    Seconds(3.0);
    EXPECT_FALSE(effects->PooledObjects()[0]->ActiveSelf());  // handed back after its 3 s
}

TEST_F(BoardAnimationTest, ARefusedPourShakesTheTappedBottleNotTheSelectedOne) {
    StartLevel(Level({Filled({{2, 1}, {2, 0}}), Filled({{2, 2}, {2, 0}})}, 1));
    BottleController& selected = Bottle(0);
    BottleController& tapped = Bottle(1);
    const glm::vec3 rest = selected.GetTransform().Position();
    BottlesManager::CheckHitBottle(selected);
    Seconds(0.2);
    // Selecting lifts a bottle by 0.38 units. This confirms the lift before the refusal, so that
    // the return to rest.y checked later proves a drop.
    EXPECT_NEAR(selected.GetTransform().Position().y, rest.y + 0.38f, 1e-3f);

    BottlesManager::CheckHitBottle(tapped);  // colour 1 onto colour 2
    EXPECT_TRUE(tapped.isVibration());
    EXPECT_FALSE(selected.isVibration());
    EXPECT_EQ(hooks.refusalSounds, 1);
    // A refusal also clears the selection, so the next tap begins a new choice instead of retrying
    // the pour.
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);
    Frames(6);
    EXPECT_NE(tapped.GetTransform().EulerAngles().z, 0.0f);
    EXPECT_EQ(selected.GetTransform().EulerAngles().z, 0.0f);

    BottlesManager::CheckHitBottle(tapped);  // a shaking bottle ignores taps
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);

    // Long enough for the shake to end. The tap that was ignored a moment ago must then select the
    // bottle.
    Seconds(0.5);
    EXPECT_FALSE(tapped.isVibration());
    EXPECT_EQ(tapped.GetTransform().EulerAngles().z, 0.0f);
    EXPECT_NEAR(selected.GetTransform().Position().y, rest.y, 1e-3f);  // dropped back
    BottlesManager::CheckHitBottle(tapped);
    EXPECT_EQ(BottlesManager::SourceBottle(), &tapped);
}

TEST_F(BoardAnimationTest, TheExtraBottleOnAFiveBottleBoardMakesTwoRowsOfThree) {
    StartLevel(Level({Filled({{2, 1}, {2, 0}}), Filled({{2, 0}, {2, 1}}), Filled({{2, 2}, {2, 3}}),
                      Filled({{2, 3}, {2, 2}})},
                     1));
    ASSERT_EQ(BottlesManager::Bottles().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Five bottles share one row at half the screen's height.
        EXPECT_NEAR(OnScreen(Bottle(i)).y, 0.5f * kScreen.y, 0.5f) << i;
    }

    BottlesManager::AddEmptyBottle();
    Seconds(0.6);  // the camera eases to its new size
    ASSERT_EQ(BottlesManager::Bottles().size(), 6u);
    EXPECT_FLOAT_EQ(BoardCamera().OrthographicSize(), database_->CameraSize.at(3));
    // The gaps at both edges count too, so the first centre is 67.5 + 90 / 2 = 112.5, and each
    // further one is 67.5 + 90 = 157.5 to the right: 270 and 427.5.
    const float xs[] = {112.5f, 270.0f, 427.5f};  // (540 - 3 * 90) / 4 = 67.5 between bottles
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 at = OnScreen(Bottle(i));
        EXPECT_NEAR(at.x, xs[i % 3], 0.5f) << i;
        // Indices 0 to 2 form one row and 3 to 5 the other. The added bottle is last, at index 5.
        EXPECT_NEAR(at.y, (i < 3 ? 0.66f : 0.38f) * kScreen.y, 0.5f) << i;
    }
    EXPECT_TRUE(Bottle(5).IsEmpty());
}

TEST_F(BoardAnimationTest, ARebuildDuringAPourStopsTheMoveWhereItIsAndNothingOfItRunsLater) {
    StartLevel(Level({Filled({{2, 1}, {2, 0}}), Filled({{2, 0}, {2, 1}})}, 2));
    BottlesManager::CheckHitBottle(Bottle(0));
    BottlesManager::CheckHitBottle(Bottle(2));
    ASSERT_TRUE(RunUntil([] { return Bottle(0).State() == BottleState::PourOut; }));
    // Lets the pour get under way, so that the rebuild has a live spout, a playing sound and an
    // active bottle to clean up.
    Frames(10);
    ASSERT_EQ(ActiveSpouts(), 1);
    ASSERT_EQ(BottleController::ActiveBottleCount(), 1);

    hooks.levelData = Level({Filled({{2, 1}, {2, 0}}), Filled({{2, 0}, {2, 1}}), Filled({{4, 3}})}, 1);
    BottlesManager::InitBottles();
    Seconds(0.35);  // the old board is out of sight and rebuilt
    EXPECT_EQ(BottleController::ActiveBottleCount(), 0);
    EXPECT_EQ(ActiveSpouts(), 0);
    // Each pour sound started has been stopped, so none plays on after its move was cut.
    EXPECT_EQ(hooks.stoppedSounds.size(), hooks.pourClips.size());
    Seconds(3.0);
    ASSERT_EQ(BottlesManager::Bottles().size(), 4u);
    for (BottleController* bottle : BottlesManager::Bottles()) {
        EXPECT_EQ(bottle->State(), BottleState::Idle);
        EXPECT_EQ(bottle->GetTransform().EulerAngles().z, 0.0f);
        EXPECT_EQ(bottle->GetTransform().Position(), bottle->originPos());
    }
    // The end-of-move checks of the abandoned pour must not run against the new board, where they
    // could report a dead end or a finished level.
    EXPECT_EQ(hooks.noSteps, 0);
    EXPECT_EQ(hooks.finishLevelCalls, 0);
    EXPECT_FALSE(Bottle(2).IsCapped());  // a fresh bottle from the pool, not the old board's
}

TEST_F(BoardAnimationTest, ABottleWhosePourWasCutShortLooksLikeAFreshOneOnTheNextBoard) {
    StartLevel(Level({Filled({{2, 1}, {2, 0}}), Filled({{2, 0}, {2, 1}})}, 2));
    BottlesManager::CheckHitBottle(Bottle(0));
    BottlesManager::CheckHitBottle(Bottle(2));
    ASSERT_TRUE(RunUntil([] { return Bottle(0).State() == BottleState::PourOut; }));
    Frames(10);

    // Every bottle of the next board holds the same water, so every surface must be level.
    const BottleData same = Filled({{2, 1}, {2, 0}});
    hooks.levelData = Level({same, same, same, same}, 0);
    BottlesManager::InitBottles();
    Seconds(1.0);
    ASSERT_EQ(BottlesManager::Bottles().size(), 4u);
    // Any of the four may be the bottle whose pour was cut short, this reference included.
    // Comparing the others with it, and each one with the fixed resting values, shows a leftover
    // tilt at whichever index it turns up.
    const float freshSurface = Bottle(3).waterLevel();
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(Bottle(index).topSpacePercent(), BottleController::RestingTopSpacePercent) << index;
        EXPECT_EQ(Bottle(index).realCapacity(), BottleController::MaxAmount) << index;
        EXPECT_NEAR(Bottle(index).waterLevel(), freshSurface, 1e-4f) << index;
    }
}

TEST_F(BoardAnimationTest, AnExtraBottleTakenRightAfterAPourStillLetsTheReceiverSettle) {
    StartLevel(Level({Filled({{2, 1}, {2, 0}}), Filled({{2, 0}, {2, 1}})}, 1));
    BottlesManager::CheckHitBottle(Bottle(0));
    BottlesManager::CheckHitBottle(Bottle(2));
    // The active count drops to 0 when the giver is home, while the receiver turns Idle about 0.4
    // s later. The extra bottle is added inside that gap.
    ASSERT_TRUE(RunUntil([] { return BottleController::ActiveBottleCount() == 0; }));
    // The pages allow the extra bottle now; the move's end-of-move checks are still to come.
    BottlesManager::AddEmptyBottle();
    Seconds(1.2);
    EXPECT_EQ(Bottle(2).State(), BottleState::Idle);
    // Selecting the receiver shows it takes taps again. It holds 2 units of colour 1, so it is not
    // complete.
    BottlesManager::CheckHitBottle(Bottle(2));
    EXPECT_EQ(BottlesManager::SourceBottle(), &Bottle(2));
}

TEST_F(BoardAnimationTest, TheLastPourOfALevelPlaysTheSettleEffectAndFinishesItOnce) {
    StartLevel(Level({Filled({{2, 1}, {2, 0}}), Filled({{2, 1}, {2, 0}})}, 1));
    // Waits for each pour to end before the next one begins. A failed ASSERT leaves only the
    // lambda, so the test carries on and the later checks fail too.
    const auto pour = [](int from, int to) {
        BottlesManager::CheckHitBottle(Bottle(from));
        BottlesManager::CheckHitBottle(Bottle(to));
        ASSERT_TRUE(RunUntil([] { return BottleController::ActiveBottleCount() == 0; }));
    };
    // Bottle 2 takes colour 1 from both others, 2 + 2 = 4. Bottle 1 then gives its 2 units of
    // colour 0 to bottle 0, which makes 4 there, and ends empty.
    pour(0, 2);
    pour(1, 2);  // colour 1 complete
    pour(1, 0);  // colour 0 complete: solved
    Seconds(1.5);
    EXPECT_TRUE(BottlesManager::Finished());
    EXPECT_EQ(hooks.victories, 1);
    EXPECT_EQ(hooks.finishLevelCalls, 1);
    EXPECT_TRUE(Bottle(0).IsCapped());
    EXPECT_TRUE(Bottle(2).IsCapped());
    EXPECT_EQ(hooks.fillUps, 2);
    corvane::Pool* settle = corvane::PoolManager::GetPoolByName("SettleEffect");
    ASSERT_NE(settle, nullptr);

    // The confetti comes in the water's colours and its pieces turn as they fall.
    ASSERT_FALSE(settle->PooledObjects().empty());
    const engine::SceneObject* confetti = settle->PooledObjects()[0]->FindChild("Confetti");
    ASSERT_NE(confetti, nullptr);
    const auto* emitter = confetti->GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    // Enough pieces for the spread of colours and the share of turning ones to mean something.
    ASSERT_GT(emitter->ParticleCount(), 20u);
    std::set<int> colors;
    int turned = 0;
    for (const engine::Particle& piece : emitter->Simulation().Particles()) {
        // Stays -1 when no palette entry equals the tint exactly, which fails the check after the
        // loop.
        int found = -1;
        for (int i = 0; i < static_cast<int>(database_->Palette.size()); ++i) {
            const RgbaColor& c = database_->Palette[static_cast<std::size_t>(i)];
            if (piece.tint == engine::Color{c.r, c.g, c.b, c.a}) {
                found = i;
            }
        }
        EXPECT_GE(found, 0) << "a piece of confetti in no colour of the palette";
        colors.insert(found);
        // The spin may go either way, so its size is what counts. More than half of the pieces
        // must turn faster than 30 degrees per second.
        turned += std::abs(piece.spinDegreesPerSecond) > 30.0f ? 1 : 0;
    }
    EXPECT_GE(colors.size(), 4u);
    EXPECT_GT(turned, static_cast<int>(emitter->ParticleCount()) / 2);
}

// The shadow on the floor stays where the bottle rests: a little fainter while the bottle is
// lifted, gone while it is carried off to pour, back when it is home again.
TEST_F(BoardAnimationTest, TheFloorShadowStaysWhereTheBottleRests) {
    // Bottle 0 gives its one unit of colour 1, and bottle 2 is the empty one that receives it.
    StartLevel(TwoColumns(1, 2, 1, 2, 1));
    BottleController& giver = Bottle(0);
    engine::SceneObject* shadow = giver.Object().FindChild("Shadow");
    ASSERT_NE(shadow, nullptr);
    const auto* look = shadow->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    // World position taken before the first tap. The shadow is a child of the bottle, so staying
    // at this spot means its local offset has to make up for the bottle's lift and carry.
    const glm::vec3 floor = shadow->GetTransform().Position();
    const float resting = look->GetColor().a;
    EXPECT_GT(resting, 0.0f);
    EXPECT_LT(floor.y, giver.GetTransform().Position().y);

    BottlesManager::CheckHitBottle(giver);
    Seconds(0.3);
    EXPECT_GT(giver.GetTransform().Position().y, giver.originPos().y + 0.3f);
    EXPECT_NEAR(glm::distance(shadow->GetTransform().Position(), floor), 0.0f, 1e-4f);
    EXPECT_LT(look->GetColor().a, resting);
    EXPECT_GT(look->GetColor().a, resting * 0.5f);

    BottlesManager::CheckHitBottle(Bottle(2));
    ASSERT_TRUE(RunUntil([&] { return giver.State() == BottleState::PourOut; }));
    EXPECT_NEAR(glm::distance(shadow->GetTransform().Position(), floor), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shadow->GetTransform().EulerAngles().z, 0.0f)
        << "the tilt is the bottle's, not the floor's";
    // Either a disabled renderer or an alpha of zero counts as gone.
    EXPECT_FALSE(look->Enabled() && look->GetColor().a > 0.0f);

    ASSERT_TRUE(RunUntil([] { return BottleController::ActiveBottleCount() == 0; }));
    EXPECT_NEAR(glm::distance(shadow->GetTransform().Position(), floor), 0.0f, 1e-4f);
    EXPECT_TRUE(look->Enabled());
    EXPECT_FLOAT_EQ(look->GetColor().a, resting);
}

TEST_F(BoardAnimationTest, ATapGoesThroughThePointerPathAndTheRayCastToItsBottle) {
    StartLevel(Level({Filled({{2, 1}, {2, 0}}), Filled({{2, 0}, {2, 1}})}, 1));
    engine::AutomationHooks& automation = engine::AutomationHooks::Main();
    ASSERT_TRUE(automation.HasBottleLocator());
    // The first click selects and the second deselects, so the next index starts with nothing
    // selected. Index 2 is the empty bottle, which can be selected as well.
    for (int index : {2, 1}) {
        const auto pixel = automation.LocateBottle(index);
        ASSERT_TRUE(pixel);
        engine::InputRouter::Main().Click({engine::kMousePointer, *pixel});
        EXPECT_EQ(BoardAutomation::Dump()["selected"], index);
        engine::InputRouter::Main().Click({engine::kMousePointer, *pixel});  // and deselected again
        EXPECT_TRUE(BoardAutomation::Dump()["selected"].is_null());
    }
    engine::InputRouter::Main().Click({engine::kMousePointer, {5.0f, 5.0f}});  // the corner: no bottle
    EXPECT_TRUE(BoardAutomation::Dump()["selected"].is_null());
    // Three bottles have indices 0 to 2, so index 3 has no place on the screen.
    EXPECT_FALSE(automation.LocateBottle(3));

    const auto dump = automation.BuildDump()["board"];
    ASSERT_EQ(dump["bottles"].size(), 3u);
    // The dump lists layers from the bottom up as [colour, amount], the reverse of Filled in both
    // respects: {{2, 1}, {2, 0}} becomes [[0, 2.0], [1, 2.0]].
    EXPECT_EQ(dump["bottles"][0]["layers"], nlohmann::ordered_json::parse("[[0, 2.0], [1, 2.0]]"));
    EXPECT_EQ(dump["bottles"][0]["state"], 0);
    // An empty bottle counts as done.
    EXPECT_EQ(dump["bottles"][2]["isDone"], true);
    EXPECT_EQ(dump["bottles"][2]["destTotalAmount"], 0.0);
    EXPECT_EQ(dump["moves"], 0);
    EXPECT_EQ(dump["finished"], false);
}

TEST_F(BoardAnimationTest, ATapOnABottleReachesTheTapRuleAndOtherTapsAreIgnored) {
    StartLevel(Level({Filled({{2, 0}}), Filled({{2, 0}})}, 0));
    // The handler is called directly here, without the input router, so the counts below depend on
    // its own ray cast and the tap rule.
    auto& handler = engine::SceneObject::Create("Taps").AddComponent<UITouchHandler>();
    handler.OnPointerClick({5.0f, 5.0f});  // the corner: no bottle
    // A tap that misses must not start the level. The first tap that hits a bottle does, once.
    EXPECT_EQ(hooks.levelStarts, 0);
    EXPECT_EQ(BottlesManager::SourceBottle(), nullptr);
    const glm::vec2 at = OnScreen(Bottle(1));
    handler.OnPointerClick({at.x, at.y});
    EXPECT_EQ(hooks.levelStarts, 1);
    EXPECT_EQ(BottlesManager::SourceBottle(), &Bottle(1));
}

}  // namespace
}  // namespace game::testing

/*
 * Plays tweens on plain test bodies by feeding time in by hand, then compares the values written
 * with ones worked out on paper. A handle is used to pause, turn round or kill its tween, and the
 * shared tween list is updated by Run or directly through Tweens::Update when game time and
 * unscaled time must differ. Linear easing is chosen where a mid-way value has to be exact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenTestBody.h"

namespace {

using engine::LoopStyle;
using engine::Tween;
using engine::TweenClock;
using engine::Tweens;

TEST_F(TweenTest, DelayLeavesTheObjectAloneAndTakesTheStartValueWhenItBegins) {
    Body body;
    Tweens::MoveTo(body, {10.0f, 0.0f, 0.0f}, 1.0f).WithEase(engine::Ease::Linear).WithDelay(0.5f);
    Run(0.25f);
    EXPECT_EQ(body.writes, 0);
    body.position.x = 4.0f;  // moved by something else before the tween begins
    Run(0.75f);              // 0.5 s into the tween
    // One second has passed, half of it delay, so the move is half-way from 4 to 10. A start value
    // read at creation would have given 5.
    EXPECT_NEAR(body.position.x, 7.0f, 1e-4f);
}

struct LoopCase {
    LoopStyle style;
    int loops;
    float elapsed;
    float expected;  // of a linear tween from 0 to 1 over 1 s
    bool active;
};

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    // The loop count is the total number of plays, not the repeats after the first. A Yoyo
    // therefore ends on the target after an odd count and back at the start after an even one. At
    // 1.25 s it is a quarter into the way back: 1 - 0.25 = 0.75. At 101.25 s, 101 plays are done,
    // so the next one also runs back.
    const LoopCase cases[] = {
        {LoopStyle::Yoyo, 3, 0.25f, 0.25f, true},
        {LoopStyle::Yoyo, 3, 1.25f, 0.75f, true},
        {LoopStyle::Yoyo, 3, 2.25f, 0.25f, true},
        {LoopStyle::Yoyo, 3, 3.5f, 1.0f, false},
        {LoopStyle::Yoyo, 2, 9.0f, 0.0f, false},
        {LoopStyle::Restart, 3, 1.25f, 0.25f, true},
        {LoopStyle::Restart, 2, 2.0f, 1.0f, false},
        {LoopStyle::Yoyo, engine::kLoopForever, 101.25f, 0.75f, true},
    };
    for (const LoopCase& c : cases) {
        float value = 0.0f;
        Tween tween = Tweens::FloatTo({}, FloatOf(value), 1.0f, 1.0f)
                          .WithEase(engine::Ease::Linear)
                          .WithLoops(c.loops, c.style);
        // The time is split over 8 updates. In the 9 s case each is 1.125 s, longer than one loop,
        // so a single update must be able to cross a loop's end.
        Run(c.elapsed, 8);
        EXPECT_NEAR(value, c.expected, 1e-3f) << "loops " << c.loops << " after " << c.elapsed;
        EXPECT_EQ(tween.IsActive(), c.active) << "loops " << c.loops << " after " << c.elapsed;
        // Ends the tweens that are still looping before the variable they write to goes out of
        // scope.
        Tweens::KillAll();
    }
}

// The slide-aside buttons of the game page: made paused, kept, pushed out and pulled back in.
TEST_F(TweenTest, PausedReusableTweenPlaysForwardsAndBackwardsFromWhereItStands) {
    Body button;
    // Reusable keeps the tween alive after it reaches an end, so the same handle can play it
    // again; an ordinary tween becomes inactive there.
    Tween slide = Tweens::MoveTo(button, {-100.0f, 0.0f, 0.0f}, 1.0f)
                      .WithEase(engine::Ease::Linear)
                      .Paused()
                      .Reusable();
    Run(0.5f);
    EXPECT_EQ(button.writes, 0);
    EXPECT_FALSE(slide.IsPlaying());

    slide.PlayForwards();
    Run(2.0f);
    EXPECT_FLOAT_EQ(button.position.x, -100.0f);
    EXPECT_TRUE(slide.IsActive());
    EXPECT_FALSE(slide.IsPlaying());

    slide.PlayBackwards();
    Run(0.25f);
    EXPECT_NEAR(button.position.x, -75.0f, 1e-3f);
    slide.PlayForwards();  // turned round half-way: on from -75, not from the start
    Run(0.125f);
    // An eighth of the 1 s duration covers 12.5 of the 100 units, from -75 to -87.5.
    EXPECT_NEAR(button.position.x, -87.5f, 1e-3f);
    slide.PlayBackwards();
    Run(3.0f);
    // Three seconds are far more than the way back needs; the tween stops at its start value and
    // waits there, active but not playing.
    EXPECT_FLOAT_EQ(button.position.x, 0.0f);
    EXPECT_TRUE(slide.IsActive());
    EXPECT_FALSE(slide.IsPlaying());

    slide.PlayForwards();
    Run(1.0f);
    EXPECT_FLOAT_EQ(button.position.x, -100.0f);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroWhileUnscaledOnesRun) {
    Body board;
    Body page;
    Tweens::MoveXTo(board, 10.0f, 1.0f);
    Tweens::FadeTo(page, 0.0f, 1.0f).WithClock(TweenClock::Unscaled).WithEase(engine::Ease::Linear);
    // The first argument is the game-time step, the second the unscaled one; zero and 0.5 stand
    // for a frame in a paused game.
    Tweens::Update(0.0f, 0.5f);
    EXPECT_EQ(board.writes, 0);
    EXPECT_NEAR(page.opacity, 0.5f, 1e-4f);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_GT(board.position.x, 0.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    Body left;
    Body right;
    int leftDone = 0;
    int rightDone = 0;
    Tween stopped =
        Tweens::MoveXTo(left, 10.0f, 1.0f).WithEase(engine::Ease::Linear).WhenComplete([&] { ++leftDone; });
    Tween finished =
        Tweens::MoveXTo(right, 10.0f, 1.0f).WithEase(engine::Ease::Linear).WhenComplete([&] { ++rightDone; });
    Run(0.25f);
    stopped.Kill();
    // Passing true writes the end value and runs the completion callback; a plain Kill leaves the
    // value at 2.5 and skips the callback.
    finished.Kill(true);
    Run(1.0f);
    EXPECT_NEAR(left.position.x, 2.5f, 1e-4f);
    EXPECT_EQ(leftDone, 0);
    EXPECT_FLOAT_EQ(right.position.x, 10.0f);
    EXPECT_EQ(rightDone, 1);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(finished.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // An endless pulse killed with completion finishes the swing it is in.
    Body pulse;
    Tween endless = Tweens::ScaleTo(pulse, 2.0f, 1.0f).WithLoops(engine::kLoopForever, LoopStyle::Yoyo);
    Run(0.5f);
    endless.Kill(true);
    EXPECT_FLOAT_EQ(pulse.scale.x, 2.0f);
}

TEST_F(TweenTest, KillTargetTakesEveryTweenAndSequenceOfThatObjectOnly) {
    Body bottle;
    Body other;
    Tween move = Tweens::MoveTo(bottle, {1.0f, 1.0f, 0.0f}, 1.0f);
    Tween turn = Tweens::RotateTo(bottle, {0.0f, 0.0f, 45.0f}, 1.0f);
    // The sequence is keyed to the bottle although the tween inside it scales another body.
    // Killing the bottle's tweens must therefore take the sequence too, and it counts as one:
    // move, turn and sequence make 3.
    auto pour =
        Tweens::Sequence(engine::TweenTarget::Untracked(&bottle)).Then(Tweens::ScaleTo(other, 2.0f, 1.0f));
    Tween untouched = Tweens::MoveTo(other, {3.0f, 0.0f, 0.0f}, 1.0f);

    EXPECT_EQ(Tweens::KillTarget(&bottle), 3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(turn.IsActive());
    EXPECT_FALSE(pour.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    Run(0.5f);
    EXPECT_EQ(bottle.writes, 0);
    EXPECT_FLOAT_EQ(other.scale.x, 1.0f);  // the sequence's scale went with it
    EXPECT_GT(other.position.x, 0.0f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    auto spout = std::make_shared<Body>();
    int writes = 0;
    int completions = 0;
    Body* raw = spout.get();  // the setter would write through this if it were still called
    // The tween watches the shared body without keeping it alive. If it held ownership, the reset
    // below would not destroy the body and the writes would go on.
    Tween tween = Tweens::MoveTo(engine::TweenTarget::Shared(spout),
                                 {[raw] { return raw->position; },
                                  [raw, &writes](const glm::vec3& value) {
                                      raw->position = value;
                                      ++writes;
                                  }},
                                 {5.0f, 0.0f, 0.0f}, 1.0f)
                      .WhenComplete([&] { ++completions; });
    Run(0.25f);
    EXPECT_EQ(writes, 1);
    spout.reset();
    Run(0.25f);
    Run(1.0f);
    EXPECT_EQ(writes, 1);
    // Losing the target is not the same as finishing, so the completion callback stays silent.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
}

// A bottle lifted on select and lowered on deselect half-way through: the two moves add up and
// it lands exactly where it started.
TEST_F(TweenTest, BlendedRelativeMovesAddUp) {
    Body bottle;
    bottle.position = {2.0f, -1.0f, 0.0f};
    Tweens::MoveByBlended(bottle, {0.0f, 0.38f, 0.0f}, 0.1f);
    Run(0.05f);
    // Starts while the first move is only half done. Each blended move adds its own offset rather
    // than heading for a fixed position, so +0.38 and -0.38 cancel out whatever the overlap.
    Tweens::MoveByBlended(bottle, {0.0f, -0.38f, 0.0f}, 0.1f);
    Run(0.2f, 4);
    EXPECT_NEAR(bottle.position.y, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(bottle.position.x, 2.0f);

    Tweens::MoveByBlended(bottle, {1.0f, 0.0f, 0.0f}, 1.0f);
    Tweens::MoveByBlended(bottle, {0.0f, 2.0f, 0.0f}, 0.5f);
    Run(1.0f, 10);
    // Both moves run at once with different durations, and each offset arrives whole: 2 + 1 = 3 on
    // x and -1 + 2 = 1 on y.
    EXPECT_NEAR(bottle.position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(bottle.position.y, 1.0f, 1e-5f);
}

TEST_F(TweenTest, SingleAxisAndRelativeTweensKeepTheRest) {
    Body manager;
    manager.position = {0.0f, 3.0f, 1.0f};
    Tweens::MoveXTo(manager, -10.0f, 0.5f);
    Run(0.25f);
    manager.position.y = 7.0f;  // something else moves the other axes meanwhile
    Run(0.5f);
    // Only x is written by the tween, so the y value set meanwhile survives; writing back a whole
    // stored position would have restored 3.
    EXPECT_EQ(manager.position, glm::vec3(-10.0f, 7.0f, 1.0f));

    Body bottle;
    bottle.rotation = {0.0f, 0.0f, -20.0f};
    Tweens::RotateBy(bottle, {0.0f, 0.0f, -50.0f}, 0.5f);
    Run(0.5f);
    // The angle is added to the one the body already has: -20 - 50 = -70.
    EXPECT_FLOAT_EQ(bottle.rotation.z, -70.0f);
}

TEST_F(TweenTest, RotateToTurnsTheShortWayAndLandsOnTheAngleAskedFor) {
    Body bottle;
    bottle.rotation = {0.0f, 0.0f, 350.0f};
    Tweens::RotateTo(bottle, {0.0f, 0.0f, 10.0f}, 1.0f).WithEase(engine::Ease::Linear);
    Run(0.5f);
    // From 350 to 10 the short way is 20 degrees forward, not 340 back, so half-way is 360. The
    // last update then writes the 10 asked for instead of the equal angle 370.
    EXPECT_NEAR(bottle.rotation.z, 360.0f, 1e-3f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(bottle.rotation.z, 10.0f);
}

TEST_F(TweenTest, StaleHandleDoesNotSteerTheTweenThatReusedItsSlot) {
    Body first;
    Body second;
    Tween finished = Tweens::MoveXTo(first, 1.0f, 0.1f);
    Run(0.2f);
    ASSERT_FALSE(finished.IsActive());
    Tween fresh = Tweens::MoveXTo(second, 1.0f, 1.0f);
    // The old handle refers to a tween that has ended, so these calls must do nothing, even when
    // the new tween has taken over its storage.
    finished.Kill();
    finished.Pause();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(TweenTest, UiHelpersMoveAnchoredPositionAndOpacity) {
    Body shop;
    shop.anchored = {5.0f, 768.0f};
    Tweens::AnchoredMoveYTo(shop, 0.0f, 0.3f).WithClock(TweenClock::Unscaled);
    Tweens::FadeTo(shop, 0.0f, 0.3f);
    // Game time stands still here, so the unscaled slide finishes and keeps x at 5, while the
    // fade, left on the default clock, does not move.
    Tweens::Update(0.0f, 0.3f);
    EXPECT_EQ(shop.anchored, glm::vec2(5.0f, 0.0f));
    EXPECT_FLOAT_EQ(shop.opacity, 1.0f);
}

}  // namespace

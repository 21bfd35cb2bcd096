/*
 * Feeds tween sequences hand-made frames and checks the values they write and the callbacks they
 * run. Each test builds a sequence over plain values, advances time with Run and reads the values
 * and a log or counter between steps. Parts lie on one timeline, so expected values follow from
 * adding up durations. A handle is needed only to query, kill or restart; a sequence whose handle
 * is dropped still runs.
 */
#include "platform/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenTestBody.h"

namespace {

using engine::Ease;
using engine::LoopStyle;
using engine::Tweens;
using engine::TweenSequence;

// Shaped like the pour move: tilt over, a callback, a wait, a callback, tilt back while a value
// eases alongside, then the board checks after pauses.
class PourSequenceTest : public TweenTest {
protected:
    // Each call starts a new sequence on the same bottle_ and space_, so the one before must have
    // finished or been killed. With adds no length, as its part runs beside the one before: 0.5 +
    // 1.0 + 0.5 + 0.4 = 2.4 s.
    TweenSequence Build() {
        return Tweens::Sequence()
            .Then(Tweens::MoveXTo(bottle_, 4.0f, 0.5f).WithEase(Ease::Linear).WhenComplete([this] {
                Note("moved");
            }))
            .With(Tweens::FloatTo({}, FloatOf(space_), 0.0f, 0.5f).WithEase(Ease::Linear))
            .Call([this] { Note("pour"); })
            .Wait(1.0f)
            .Call([this] { Note("stop"); })
            .Then(Tweens::MoveXTo(bottle_, 0.0f, 0.5f).WithEase(Ease::Linear).WhenComplete([this] {
                Note("back");
            }))
            .With(Tweens::FloatTo({}, FloatOf(space_), 0.2f, 0.5f).WithEase(Ease::Linear))
            .Call([this] { Note("idle"); })
            .Wait(0.4f)
            .Call([this] { Note("check"); })
            .WhenComplete([this] { Note("done"); });
    }
    void Note(const std::string& what) { log_.push_back(what); }

    Body bottle_;
    float space_ = 0.2f;
    std::vector<std::string> log_;
};

// A part's own completion comes before the Call that follows it: "moved" and "pour" both fall at
// 0.5 s.
const std::vector<std::string> kPourOrder = {"moved", "pour", "stop", "back", "idle", "check", "done"};

TEST_F(PourSequenceTest, PartsRunInOrderAtTheirTimesWhateverTheFrameLength) {
    TweenSequence pour = Build();
    EXPECT_NEAR(pour.Length(), 2.4, 1e-6);
    Run(0.25f);
    EXPECT_NEAR(bottle_.position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(space_, 0.1f, 1e-4f);  // joined: runs alongside the move
    Run(0.5f);
    EXPECT_EQ(log_, (std::vector<std::string>{"moved", "pour"}));
    EXPECT_FLOAT_EQ(bottle_.position.x, 4.0f);
    Run(0.75f);  // 1.5 s: the wait is over, the way back just begins
    EXPECT_EQ(log_.back(), "stop");
    Run(0.25f);
    EXPECT_NEAR(bottle_.position.x, 2.0f, 1e-4f);
    Run(1.0f);
    EXPECT_EQ(log_, kPourOrder);
    EXPECT_FALSE(pour.IsActive());

    // A single 2.5 s frame crosses every part in one update, while 240 frames take about 0.01 s
    // each; order and end values must not differ.
    for (int frames : {1, 3, 240}) {
        log_.clear();
        bottle_ = Body{};
        Build();
        Run(2.5f, frames);
        EXPECT_EQ(log_, kPourOrder) << frames << " frames";
        EXPECT_FLOAT_EQ(bottle_.position.x, 0.0f);
        EXPECT_FLOAT_EQ(space_, 0.2f);
    }
}

TEST_F(PourSequenceTest, KillWithCompletionRunsWhatIsLeftInOrder) {
    TweenSequence pour = Build();
    Run(0.6f);
    // "moved" and "pour" ran by 0.6 s; clearing them leaves only what Kill(true) adds.
    log_.clear();
    pour.Kill(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"stop", "back", "idle", "check", "done"}));
    EXPECT_FLOAT_EQ(bottle_.position.x, 0.0f);

    log_.clear();
    TweenSequence halted = Build();
    Run(0.25f);
    // Without the flag no callback runs and the bottle stays halfway, at 2 of 4.
    halted.Kill();
    Run(3.0f);
    EXPECT_TRUE(log_.empty());
    EXPECT_NEAR(bottle_.position.x, 2.0f, 1e-4f);
}

// The level-change slide: kept, restarted for every level; the second move starts from where the
// callback put the board, not from where it stood when the sequence was made.
TEST_F(TweenTest, RestartedSequenceReplaysAndTakesStartValuesAfresh) {
    Body board;
    int rebuilds = 0;
    TweenSequence slide = Tweens::Sequence()
                              .Then(Tweens::MoveXTo(board, -10.0f, 0.3f).WithEase(Ease::Linear))
                              .Call([&] {
                                  ++rebuilds;
                                  board.position = {10.0f, 0.0f, 0.0f};
                              })
                              .Then(Tweens::MoveXTo(board, 0.0f, 0.3f).WithEase(Ease::Linear))
                              .Reusable()
                              .Paused();
    Run(1.0f);
    EXPECT_EQ(rebuilds, 0);
    for (int level = 1; level <= 2; ++level) {
        slide.Restart();
        // Halfway from 0 to -10 is -5. At 0.45 s the callback has put the board at 10 and the
        // second move is half done, giving 5; a start value of 0 taken at build time would give 0.
        Run(0.15f);
        EXPECT_NEAR(board.position.x, -5.0f, 1e-4f) << "level " << level;
        Run(0.3f);
        EXPECT_NEAR(board.position.x, 5.0f, 1e-4f) << "level " << level;
        Run(1.0f);
        EXPECT_FLOAT_EQ(board.position.x, 0.0f);
        EXPECT_EQ(rebuilds, level);
        // Reusable keeps the finished sequence alive, which the next Restart relies on.
        EXPECT_TRUE(slide.IsActive());
    }
}

TEST_F(TweenTest, CallbackAtTheStartRunsOncePerPass) {
    int opened = 0;
    float opacity = 0.0f;
    TweenSequence open = Tweens::Sequence()
                             .Call([&] { ++opened; })
                             .Then(Tweens::FloatTo({}, FloatOf(opacity), 1.0f, 0.0f))
                             .Wait(0.2f)
                             .Reusable();
    // This empty frame and the next one together may run the callback at time 0 only once.
    Tweens::Update(0.0f, 0.0f);
    Run(0.1f);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(opacity, 1.0f);  // a zero-length tween lands at once
    Run(0.2f);
    open.Restart();
    Run(0.1f);
    EXPECT_EQ(opened, 2);
}

TEST_F(TweenTest, YoyoSequencePlaysItsTimelineBackAndCallsOnlyGoingForwards) {
    Body hand;
    int calls = 0;
    Tweens::Sequence()
        .Then(Tweens::MoveXTo(hand, 1.0f, 1.0f).WithEase(Ease::Linear))
        .Call([&] { ++calls; })
        .WithLoops(3, LoopStyle::Yoyo);
    // One pass forwards and half a pass back. The callback sits at the 1 s turning point and must
    // not run again on the way back; its second run comes at 3 s.
    Run(1.5f, 6);
    EXPECT_NEAR(hand.position.x, 0.5f, 1e-4f);
    EXPECT_EQ(calls, 1);
    Run(1.0f, 4);
    EXPECT_NEAR(hand.position.x, 0.5f, 1e-4f);  // forwards again in the third loop
    Run(1.0f);
    EXPECT_FLOAT_EQ(hand.position.x, 1.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, SequenceGoesOnWhenOneOfItsTargetsIsDestroyed) {
    auto effect = std::make_shared<Body>();
    // Valid only while effect owns the body, so the accessors must not be called after the reset.
    // The write count lives outside the body to stay readable.
    Body* raw = effect.get();
    int writes = 0;
    bool called = false;
    Tweens::Sequence()
        .Then(Tweens::MoveXTo(engine::TweenTarget::Shared(effect),
                              {[raw] { return raw->position; },
                               [raw, &writes](const glm::vec3& v) {
                                   raw->position = v;
                                   ++writes;
                               }},
                              1.0f, 1.0f))
        .Call([&] { called = true; });
    Run(0.5f);
    const int writesBefore = writes;
    effect.reset();
    Run(1.0f);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensMidUpdate) {
    Body a;
    Body b;
    // Runs inside Update, and both removes and adds a tween there.
    Tweens::Sequence().Wait(0.1f).Call([&] {
        Tweens::KillTarget(&b);
        Tweens::MoveXTo(a, 1.0f, 0.5f);
    });
    Tweens::MoveXTo(b, 1.0f, 1.0f);
    Run(0.2f);
    // Read, not computed: it depends on whether b was moved in that frame before the kill.
    const float bStoppedAt = b.position.x;
    EXPECT_EQ(a.writes, 0);  // made during the update: starts with the next one
    Run(1.0f);
    EXPECT_FLOAT_EQ(a.position.x, 1.0f);
    EXPECT_FLOAT_EQ(b.position.x, bStoppedAt);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

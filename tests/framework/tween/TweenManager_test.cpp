/*
 * Tests the tween scheduler, first with hand-made time steps and then inside the running engine.
 * Tweens occupy slots in a list per tick kind; a tick advances them, reports values, runs
 * completion callbacks and drops the finished or killed ones, after which the remaining tweens
 * close the gaps. The tests hold on to the returned tweens to pause, kill or restart them, and
 * look at slot numbers and counts to check the bookkeeping. Init must come first, as it sets how
 * many slots each kind has.
 */
#include "framework/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Singleton.h"
#include "framework/tween/TweenExtensions.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/time/Clock.h"

namespace corvane {
namespace {

// Builds one tick from real seconds: Frame(0.25f, 2.0f) carries 0.5 s of scaled time and 0.25 s of
// unscaled time.
constexpr TweenTimeStep Frame(float seconds, float timeScale = 1.0f) {
    return {seconds * timeScale, seconds, timeScale};
}

class TweenManagerTest : public ::testing::Test {
protected:
    // The first number is the count of Update slots and the third that of LateUpdate, so no
    // LateUpdate tween fits here.
    void SetUp() override { TweenManager::Init(300, 30, 0, true); }

    std::vector<std::string> errors_;
    // Declared after errors_ so that it is destroyed first; the callback writes into that vector.
    engine::ScopedLogSubscription log_{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            errors_.emplace_back(message);
        }
    }};
};

TEST_F(TweenManagerTest, FloatTweenReportsEasedValuesAndFinishesOnTheResult) {
    std::vector<float> values;
    int completions = 0;
    auto tween = TweenManager::DoFloat(0.0f, 10.0f, 1.0f, [&](float v) { values.push_back(v); });
    tween->SetEasing(Ease::Type::QuadIn).OnComplete([&] { ++completions; });
    TweenManager::Update(Frame(0.5f));
    // Half of the duration gives QuadIn(0.5) = 0.25, and 0.25 of the way from 0 to 10 is 2.5.
    EXPECT_FLOAT_EQ(values.back(), 2.5f);
    // This goes to 1.25 s, past the end; the last value must be exactly 10 and not run beyond it.
    TweenManager::Update(Frame(0.75f));
    EXPECT_EQ(values.back(), 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsCompleted());
    TweenManager::Update(Frame(0.5f));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::TweensCount(TweenType::Update), 0);
    // -1 marks a tween that holds no slot; the object itself stays usable through the caller's
    // pointer.
    EXPECT_EQ(tween->ActiveId(), -1);
}

TEST_F(TweenManagerTest, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRun) {
    // Starting at -1, which no tween here produces, shows whether a callback ran at all.
    float scaled = -1.0f;
    float unscaled = -1.0f;
    TweenManager::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
    TweenManager::DoFloat(
        0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }, true);
    // A quarter of a second of real time but no scaled time, as in a paused game.
    TweenManager::Update(Frame(0.25f, 0.0f));
    EXPECT_EQ(scaled, -1.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    TweenManager::Update(Frame(0.25f, 2.0f));  // scaled time runs double
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenManagerTest, ZeroDurationCompletesOnTheFirstTickEvenWithoutTime) {
    int calls = 0;
    TweenManager::DelayedCall(0.0f, [&] { ++calls; });
    TweenManager::Update(Frame(0.0f));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TweenManager::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenManagerTest, KillingFromTheOwnCompletionCallbackRemovesItOnce) {
    std::shared_ptr<TweenCaseDefault> tween;
    int calls = 0;
    // The callback captures the variable by reference, so it sees the assigned tween when it runs
    // in a later tick.
    tween = TweenManager::DelayedCall(0.1f, [&] {
        ++calls;
        tween->Kill();
    });
    auto other = TweenManager::DelayedCall(5.0f, [] {});
    TweenManager::Update(Frame(0.2f));
    EXPECT_EQ(calls, 1);
    // One left means that finishing and Kill together removed the tween once; a second removal
    // would have taken the other one off the count.
    EXPECT_EQ(TweenManager::TweensCount(TweenType::Update), 1);
    TweenManager::Update(Frame(0.1f));
    EXPECT_EQ(other->ActiveId(), 0);  // compacted into the freed slot
    EXPECT_EQ(TweenManager::UpdateTweens()[0].get(), other.get());
}

TEST_F(TweenManagerTest, KilledPausedAndCompletedTweens) {
    float killedValue = -1.0f;
    int killedCalls = 0;
    auto killed = TweenManager::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { killedValue = v; });
    killed->OnComplete([&] { ++killedCalls; });
    float pausedValue = -1.0f;
    auto paused = TweenManager::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { pausedValue = v; });
    int completedCalls = 0;
    float completedValue = -1.0f;
    // With a length of 100 s, the ticks here could not finish it; only Complete can.
    auto completed = TweenManager::DoFloat(0.0f, 1.0f, 100.0f, [&](float v) { completedValue = v; });
    // A second OnComplete adds a callback and does not replace the first, hence the two calls
    // expected below.
    completed->OnComplete([&] { ++completedCalls; }).OnComplete([&] { ++completedCalls; });

    killed->Kill();
    paused->Pause();
    completed->Complete();
    EXPECT_EQ(completedCalls, 0);  // the final value and callbacks wait for the tick
    // Longer than the killed and the paused tween last, so only their state can hold them back.
    TweenManager::Update(Frame(2.0f));
    EXPECT_EQ(killedValue, -1.0f);
    EXPECT_EQ(killedCalls, 0);
    EXPECT_EQ(pausedValue, -1.0f);
    EXPECT_EQ(completedValue, 1.0f);
    EXPECT_EQ(completedCalls, 2);
    paused->Resume();
    TweenManager::Update(Frame(0.5f));
    // Time spent paused is not made up: 0.5 s after Resume gives 0.5.
    EXPECT_FLOAT_EQ(pausedValue, 0.5f);
    EXPECT_EQ(TweenManager::TweensCount(TweenType::Update), 1);
}

TEST_F(TweenManagerTest, CompactionKeepsTheOrderOfTheRemainingTweens) {
    std::vector<std::shared_ptr<TweenCaseDefault>> tweens;
    for (int i = 0; i < 8; ++i) {
        tweens.push_back(TweenManager::DelayedCall(10.0f, [] {}));
    }
    // Two gaps that are not adjacent, so the later tweens have to move by different distances: 3
    // goes to slot 2, while 6 goes to slot 4.
    tweens[2]->Kill();
    tweens[5]->Kill();
    TweenManager::Update(Frame(0.1f));
    TweenManager::Update(Frame(0.1f));
    const std::vector<int> survivors = {0, 1, 3, 4, 6, 7};
    ASSERT_EQ(TweenManager::TweensCount(TweenType::Update), 6);
    for (std::size_t slot = 0; slot < survivors.size(); ++slot) {
        const auto& tween = tweens[static_cast<std::size_t>(survivors[slot])];
        EXPECT_EQ(TweenManager::UpdateTweens()[slot].get(), tween.get()) << slot;
        EXPECT_EQ(tween->ActiveId(), static_cast<int>(slot));
    }
    // Slots freed at the end must be emptied, or the list would keep old tweens alive.
    EXPECT_FALSE(TweenManager::UpdateTweens()[6]);
    EXPECT_FALSE(TweenManager::UpdateTweens()[7]);
    // A new tween goes after them.
    auto next = TweenManager::DelayedCall(1.0f, [] {});
    EXPECT_EQ(next->ActiveId(), 6);
}

TEST_F(TweenManagerTest, NextFrameCountsTicksOfItsKind) {
    std::vector<std::string> calls;
    // The number counts ticks of the tween's own kind, and the kind is Update unless another is
    // given.
    TweenManager::NextFrame([&] { calls.push_back("update+1"); }, 1);
    TweenManager::NextFrame([&] { calls.push_back("update+2"); }, 2);
    TweenManager::NextFrame([&] { calls.push_back("fixed+1"); }, 1, false, TweenType::FixedUpdate);
    // A kind outside the enum gives a null pointer, so a caller passing a computed kind must check
    // the result.
    EXPECT_EQ(TweenManager::NextFrame([] {}, 1, false, static_cast<TweenType>(7)), nullptr);
    TweenManager::Update(Frame(0.016f));
    EXPECT_EQ(calls, (std::vector<std::string>{"update+1"}));
    TweenManager::Update(Frame(0.016f));
    EXPECT_EQ(calls, (std::vector<std::string>{"update+1", "update+2"}));
    // Two Update ticks have passed without firing this one; only a FixedUpdate tick counts for it.
    TweenManager::FixedUpdate(Frame(0.02f));
    EXPECT_EQ(calls.back(), "fixed+1");
    EXPECT_EQ(TweenManager::UpdateFramesCount(), 2);
    EXPECT_EQ(TweenManager::FixedUpdateFramesCount(), 1);
}

TEST_F(TweenManagerTest, ATweenStartedByACallbackRunsInTheSameTick) {
    float value = -1.0f;
    TweenManager::DelayedCall(0.0f,
                              [&] { TweenManager::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }); });
    // The call completes and appends the new tween while the list is being walked; the walk
    // reaches it and gives it the whole 0.25 s of this tick.
    TweenManager::Update(Frame(0.25f));
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenManagerTest, AFullListRefusesNewTweensWithAnError) {
    // Replaces the capacities from SetUp: two Update slots and none for LateUpdate.
    TweenManager::Init(2, 1, 0, false);
    auto a = TweenManager::DelayedCall(1.0f, [] {});
    auto b = TweenManager::DelayedCall(1.0f, [] {});
    auto refused = TweenManager::DelayedCall(1.0f, [] {});
    auto late = TweenManager::DelayedCall(
        1.0f, [] {}, false, TweenType::LateUpdate);
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_NE(errors_[0].find("all 2 Update slots are in use"), std::string::npos);
    EXPECT_NE(errors_[1].find("all 0 LateUpdate slots are in use"), std::string::npos);
    // A refused tween is returned as an object without a slot and not as null, so chained calls on
    // it still work.
    EXPECT_EQ(refused->ActiveId(), -1);
    EXPECT_FALSE(refused->IsActive());
    EXPECT_EQ(TweenManager::UpdateTweens().size(), 2u);
    EXPECT_EQ(TweenManager::UpdateTweens()[1].get(), b.get());
    // A freed slot can be used again.
    a->Kill();
    // Kill alone does not make room; the tick does the removal.
    TweenManager::Update(Frame(0.1f));
    refused->StartTween();
    // b has moved down to slot 0, which leaves slot 1 for the newcomer.
    EXPECT_EQ(refused->ActiveId(), 1);
}

TEST_F(TweenManagerTest, ARestartedTweenRunsFromWhereItWasAndCanBeKilledAgain) {
    float value = -1.0f;
    auto tween = TweenManager::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    TweenManager::Update(Frame(0.25f));
    tween->Kill();
    TweenManager::Update(Frame(0.25f));
    // The killed tween got nothing from this tick, so the value stays at 0.25.
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween->StartTween();
    TweenManager::Update(Frame(0.25f));
    // StartTween gives the tween a slot but does not rewind it: 0.25 from before plus 0.25 now.
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween->Kill();
    TweenManager::Update(Frame(0.25f));
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(TweenManager::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenManagerTest, PauseResumeAndRemoveByKind) {
    int fixedCalls = 0;
    float updateValue = -1.0f;
    TweenManager::DelayedCall(
        0.01f, [&] { ++fixedCalls; }, false, TweenType::FixedUpdate);
    TweenManager::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { updateValue = v; });
    // Covers all kinds at once, while Resume and Remove below each act on one.
    TweenManager::PauseAll();
    TweenManager::Update(Frame(0.5f));
    TweenManager::FixedUpdate(Frame(0.02f));
    EXPECT_EQ(updateValue, -1.0f);
    EXPECT_EQ(fixedCalls, 0);
    TweenManager::Resume(TweenType::Update);
    // Removed without being resumed: the delayed call is dropped and its callback must not run.
    TweenManager::Remove(TweenType::FixedUpdate);
    TweenManager::Update(Frame(0.5f));
    TweenManager::FixedUpdate(Frame(0.02f));
    // Only the tick after Resume counts; had the first one counted too, the tween would have ended
    // at 1.
    EXPECT_FLOAT_EQ(updateValue, 0.5f);
    EXPECT_EQ(fixedCalls, 0);
    EXPECT_EQ(TweenManager::TweensCount(TweenType::FixedUpdate), 0);
}

TEST_F(TweenManagerTest, ColourTweensHoldTheEaseInsideTheirEnds) {
    engine::Color seen;
    TweenManager::DoColor(engine::Color::Black(), engine::Color::White(), 1.0f, [&](engine::Color c) {
        seen = c;
    })->SetEasing(Ease::Type::BackOut);
    TweenManager::Update(Frame(0.5f));  // BackOut overshoots past 1 here
    // Makes sure the chosen point really overshoots; without that, the colour check below would
    // not show any limiting.
    EXPECT_GT(Ease::GetFunction(Ease::Type::BackOut)(0.5f), 1.0f);
    EXPECT_EQ(seen, engine::Color::White());
}

// An audio source without sound. SetVolume counts its writes, while a test that assigns volume
// directly leaves the count alone; exists set to false plays a destroyed scene object whose C++
// object is still alive.
class FakeSource : public TweenAudioSource {
public:
    float Volume() const override { return volume; }
    void SetVolume(float value) override {
        volume = value;
        ++writes;
    }
    bool SceneObjectExists() const override { return exists; }
    float volume = 1.0f;
    int writes = 0;
    bool exists = true;
};

TEST_F(TweenManagerTest, VolumeFadesStartFromTheCurrentVolumeAndDropWithTheirSource) {
    auto source = std::make_shared<FakeSource>();
    source->volume = 0.8f;
    int calls = 0;
    TweenExtensions::MDOVolume(source, 0.0f, 1.0f)->OnComplete([&] { ++calls; });
    TweenManager::Update(Frame(0.5f));
    // The fade starts from the source's own 0.8 and not from full volume, so half of the time
    // leaves 0.4.
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    TweenManager::Update(Frame(0.5f));
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_EQ(calls, 1);

    // A source whose object is destroyed, or that is gone entirely: no final value, no callback.
    source->exists = false;
    source->volume = 1.0f;
    // Remembered so that any later write by the dropped tween shows up, even one that sets the
    // same volume.
    const int writes = source->writes;
    TweenExtensions::MDOVolume(source, 0.0f, 1.0f)->OnComplete([&] { ++calls; });
    auto gone = std::make_shared<FakeSource>();
    // With zero duration this would complete on the next tick if the source were still there.
    TweenExtensions::MDOVolume(gone, 0.0f, 0.0f)->OnComplete([&] { ++calls; });
    // Destroys the source only if the tween holds no owning pointer to it; an owning one would
    // keep it alive and let the callback run.
    gone.reset();
    TweenManager::Update(Frame(2.0f));
    EXPECT_EQ(source->writes, writes);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TweenManager::TweensCount(TweenType::Update), 0);
}

// The scheduler in the running engine: Init brings its ticking component, and unscaled tweens
// follow real time in every tick kind, also while the game runs faster.
class TweenManagerInEngineTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps the engine, the singletons and the clock from leaking in or
    // out.
    TweenManagerInEngineTest() { Reset(); }
    ~TweenManagerInEngineTest() override { Reset(); }
    static void Reset() {
        engine::Runtime::Shutdown();
        ResetSingletonsForTests();
        // The tests change the time scale and measure from startup, so the clock has to start anew
        // as well.
        engine::Clock::Reset();
    }
};

TEST_F(TweenManagerInEngineTest, UnscaledTweensOfEveryKindTakeTheirRealTimeAtTimeScaleTwo) {
    // LateUpdate is left out, as Init gives it no slots.
    for (TweenType kind : {TweenType::Update, TweenType::FixedUpdate}) {
        TweenManager::Init(300, 30, 0, true);
        engine::Clock::SetTimeScale(2.0f);
        double unscaledDone = -1.0;
        double scaledDone = -1.0;
        TweenManager::DelayedCall(
            1.0f, [&] { unscaledDone = engine::Clock::RealTimeSinceStartup(); }, true, kind);
        TweenManager::DelayedCall(
            1.0f, [&] { scaledDone = engine::Clock::RealTimeSinceStartup(); }, false, kind);
        // 120 frames are two seconds of real time, enough for both tweens to finish.
        for (int frame = 0; frame < 120; ++frame) {
            engine::Runtime::RunFrame(1.0 / 60);
        }
        // One second of scaled time at double speed takes 0.5 s of real time. The tolerance of
        // 0.04 is a little over two frames, since a tween can only finish on a tick.
        EXPECT_NEAR(scaledDone, 0.5, 0.04) << "kind " << static_cast<int>(kind);
        EXPECT_NEAR(unscaledDone, 1.0, 0.04) << "kind " << static_cast<int>(kind);
        // The second kind needs a fresh engine and a clock back at zero, or its times would
        // include the first round.
        Reset();
    }
}

}  // namespace
}  // namespace corvane

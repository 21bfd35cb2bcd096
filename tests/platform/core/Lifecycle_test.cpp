/*
 * Pins down the order in which the engine calls component hooks and frame systems, since other
 * code is written against that order. Most tests build a few objects with a Recorder, run frames
 * of a chosen length and compare the journal taken since the last check. Recorder::Take empties
 * that shared journal, so each call also marks where the next comparison begins. Frame lengths
 * matter: physics steps are due every 0.02 s of scaled time and the remainder is carried over to
 * later frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/base/Log.h"
#include "platform/core/FrameSystems.h"
#include "platform/time/Clock.h"

namespace {

using engine::Runtime;
using engine::SceneObject;
using enginetest::Recorder;
using testing::ElementsAre;
using testing::IsEmpty;

class LifecycleTest : public enginetest::EngineTest {
protected:
    // The journal is static and outlives each test. It is emptied after the base set-up because
    // shutting down the old world may itself fire hooks that write to it.
    void SetUp() override {
        EngineTest::SetUp();
        Recorder::Take();
    }
};

TEST_F(LifecycleTest, AFullLifeInDocumentedOrder) {
    SceneObject& object = SceneObject::Create("a");
    object.AddComponent<Recorder>();
    EXPECT_THAT(Recorder::Take(), ElementsAre("a.created", "a.enabled"));

    // 1/60 s does not make a 0.02 s physics step due; 0.03 s does, once.
    Runtime::RunFrame(1.0 / 60);
    EXPECT_THAT(Recorder::Take(), ElementsAre("a.first", "a.frame", "a.after"));
    // The two frames add up to 0.033 s: one step is run and about 0.013 s stays for the next
    // frame.
    Runtime::RunFrame(1.0 / 60);
    EXPECT_THAT(Recorder::Take(), ElementsAre("a.physics", "a.frame", "a.after"));
    Runtime::Repaint();
    EXPECT_THAT(Recorder::Take(), ElementsAre("a.repaint"));

    engine::Destroy(object);
    // Destroying is deferred: nothing is called until the next frame, which still gives the object
    // its full set of hooks before disabling and destroying it.
    EXPECT_THAT(Recorder::Take(), IsEmpty());
    Runtime::RunFrame(1.0 / 60);
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("a.physics", "a.frame", "a.after", "a.disabled", "a.destroyed"));
    Runtime::RunFrame(1.0 / 60);
    EXPECT_THAT(Recorder::Take(), IsEmpty());
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTimeWithACap) {
    SceneObject::Create("a").AddComponent<Recorder>();
    // A frame of zero length gets the first-frame hook out of the way without adding time, so the
    // sums below start from nothing.
    Runtime::RunFrame(0);  // start-up frame
    Recorder::Take();
    // Takes the journal on each call, so a count covers only the frames run since the previous
    // one.
    auto physicsSteps = [] {
        auto journal = Recorder::Take();
        return std::count(journal.begin(), journal.end(), "a.physics");
    };
    Runtime::RunFrame(0.05);
    EXPECT_EQ(physicsSteps(), 2);  // 0.04 run, 0.01 carried over
    // The 0.01 s carried over and this 0.01 s make exactly one step.
    Runtime::RunFrame(0.01);
    EXPECT_EQ(physicsSteps(), 1);
    engine::Clock::SetTimeScale(0);
    // A whole second at time scale 0 is no game time, so no step becomes due.
    Runtime::RunFrame(1);
    EXPECT_EQ(physicsSteps(), 0);
    engine::Clock::SetTimeScale(1);
    // Ten seconds would be 500 steps. The cap keeps one long frame from taking ever more time to
    // catch up.
    Runtime::RunFrame(10);
    EXPECT_EQ(physicsSteps(), Runtime::kMaxPhysicsStepsPerFrame);
    Runtime::RunFrame(0.02);  // the rest of the long frame was dropped, not caught up
    EXPECT_EQ(physicsSteps(), 1);
}

TEST_F(LifecycleTest, ActivationPropagatesThroughTheHierarchy) {
    SceneObject& parent = SceneObject::Create("p");
    SceneObject& child = SceneObject::Create("c", &parent);
    parent.AddComponent<Recorder>();
    child.AddComponent<Recorder>();
    Recorder::Take();

    // The parent is told before its child. The child's own flag stays set, which is how it knows
    // to come back with the parent.
    parent.SetActive(false);
    EXPECT_THAT(Recorder::Take(), ElementsAre("p.disabled", "c.disabled"));
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    // Switching the child off under an inactive parent calls no hook, as it was already disabled;
    // it only keeps the child out when the parent returns.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(Recorder::Take(), ElementsAre("p.enabled"));
    child.SetActive(true);
    EXPECT_THAT(Recorder::Take(), ElementsAre("c.enabled"));

    auto& recorder = *child.GetComponent<Recorder>();
    // A component switched off by itself stays out of its object's comings and goings: only the
    // parent's recorder hears the toggling below.
    recorder.SetEnabled(false);
    EXPECT_THAT(Recorder::Take(), ElementsAre("c.disabled"));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(Recorder::Take(), ElementsAre("p.disabled", "p.enabled"));
}

TEST_F(LifecycleTest, ComponentsOfInactiveObjectsAreCreatedOnFirstActivation) {
    SceneObject& object = SceneObject::Create("a");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    // Frames go by without a single hook, not even OnCreated, because the object was inactive when
    // the component was added.
    Frames(2);
    EXPECT_THAT(Recorder::Take(), IsEmpty());
    object.SetActive(true);
    EXPECT_THAT(Recorder::Take(), ElementsAre("a.created", "a.enabled"));
    Runtime::RunFrame(enginetest::kFrame);
    EXPECT_THAT(Recorder::TakeWithoutPhysics(), ElementsAre("a.first", "a.frame", "a.after"));
}

TEST_F(LifecycleTest, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    SceneObject& object = SceneObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>();
    recorder.SetEnabled(false);
    // The first-frame hook must not be used up by these frames: it is held until the component is
    // enabled and then comes right before its first OnFrame.
    Frames(2);
    Recorder::Take();
    recorder.SetEnabled(true);
    Runtime::RunFrame(enginetest::kFrame);
    EXPECT_THAT(Recorder::TakeWithoutPhysics(), ElementsAre("a.enabled", "a.first", "a.frame", "a.after"));
}

// Spawns a recorder on a new object from its own OnFrame.
class Spawner : public engine::Component {
protected:
    void OnFrame() override {
        if (!spawned_) {
            // Set before creating, and needed at all because OnFrame comes every frame: without it
            // each frame would add another "late" object.
            spawned_ = true;
            SceneObject::Create("late").AddComponent<Recorder>();
        }
    }
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameGetFrameCallbacksFromTheNextFrame) {
    SceneObject::Create("spawner").AddComponent<Spawner>();
    Runtime::RunFrame(enginetest::kFrame);
    // Creation and enabling happen at once inside the spawner's OnFrame, but the rest of that
    // frame, its after-frame hook included, passes the new object by.
    EXPECT_THAT(Recorder::Take(), ElementsAre("late.created", "late.enabled"));
    Runtime::RunFrame(enginetest::kFrame);
    EXPECT_THAT(Recorder::TakeWithoutPhysics(), ElementsAre("late.first", "late.frame", "late.after"));
}

TEST_F(LifecycleTest, AppNotificationsReachEveryCreatedComponentEnabledOrNot) {
    SceneObject::Create("on").AddComponent<Recorder>();
    SceneObject::Create("off").AddComponent<Recorder>().SetEnabled(false);
    SceneObject& asleep = SceneObject::Create("asleep");
    asleep.SetActive(false);
    asleep.AddComponent<Recorder>();  // never created: not told
    Recorder::Take();
    Runtime::NotifyPause(true);
    Runtime::NotifyFocus(false);
    Runtime::NotifyQuit();
    // Each notification goes round all created components before the next is sent, in the order
    // the objects were made here.
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("on.pause", "off.pause", "on.blur", "off.blur", "on.quit", "off.quit"));
}

class Thrower : public engine::Component {
protected:
    void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    SceneObject::Create("bad").AddComponent<Thrower>();
    SceneObject::Create("good").AddComponent<Recorder>();
    std::vector<std::string> logged;
    engine::ScopedLogSubscription subscription([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Exception) {
            logged.emplace_back(message);
        }
    });
    engine::Log::SetStandardErrorEnabled(false);
    // Drops the created and enabled entries, so the check below sees the frame alone.
    Recorder::Take();
    Runtime::RunFrame(enginetest::kFrame);
    engine::Log::SetStandardErrorEnabled(true);
    // The object after the throwing one gets its complete frame, and the single log entry matches
    // the single frame run.
    EXPECT_THAT(Recorder::Take(), ElementsAre("good.first", "good.frame", "good.after"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, SystemsRunInTheirPhasesAroundTheComponents) {
    // The systems write to the same journal as the recorder, which makes their order relative to
    // the components visible. The reference stays good across Take, which swaps the contents and
    // not the vector.
    std::vector<std::string>& journal = Recorder::Journal();
    SceneObject::Create("a").AddComponent<Recorder>();
    Recorder::Take();
    using engine::FramePhase;
    std::vector<engine::FrameHook> hooks;
    for (auto [phase, name] : {std::pair{FramePhase::BeforeFrame, "before"},
                               {FramePhase::PhysicsStep, "physics"},
                               {FramePhase::Frame, "frame"},
                               {FramePhase::AfterFrame, "after"},
                               {FramePhase::EndOfFrame, "end"},
                               {FramePhase::Repaint, "repaint"}}) {
        // Each hook object keeps its system registered, so they are collected in a vector that
        // lives past the loop. The name is copied into the callback for the same reason.
        hooks.push_back(engine::FrameSystems::Add(
            phase, [&journal, name = std::string("sys.") + name] { journal.push_back(name); }));
    }
    // Exactly one physics step long. Within a phase the components come before the systems, while
    // the first-frame hook comes even before the BeforeFrame systems.
    Runtime::RunFrame(0.02);
    Runtime::Repaint();
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("a.first", "sys.before", "a.physics", "sys.physics", "a.frame", "sys.frame",
                            "a.after", "sys.after", "sys.end", "a.repaint", "sys.repaint"));
    // Dropping the hook objects removes the systems; the next frame shows the component's entries
    // alone.
    hooks.clear();
    Runtime::RunFrame(0.02);
    EXPECT_THAT(Recorder::Take(), ElementsAre("a.physics", "a.frame", "a.after"));
}

TEST_F(LifecycleTest, ASystemMayRemoveItselfAndAddAnotherWhileRunning) {
    int selfRuns = 0, addedRuns = 0;
    // Declared after the counters, so the hooks are released before the variables their callbacks
    // refer to.
    engine::FrameHook self, added;
    self = engine::FrameSystems::Add(engine::FramePhase::Frame, [&] {
        ++selfRuns;
        // The callback goes on using its captures after removing itself, so the callable has to
        // stay alive until it returns.
        self.Reset();
        added = engine::FrameSystems::Add(engine::FramePhase::Frame, [&] { ++addedRuns; });
    });
    Frames(3);
    EXPECT_EQ(selfRuns, 1);
    // The system added during frame 1 first runs in frame 2, which gives two runs in three frames.
    EXPECT_EQ(addedRuns, 2);
}

}  // namespace

/*
 * Checks how coroutine tasks started by a component are run, resumed and ended. A task runs inside
 * StartTask up to its first wait, after which RunFrame resumes it once the wait is over. The tasks
 * write to their host's journal with the frame number, so one comparison proves both the order and
 * the frame of each step. The rest covers the ways a task ends: by handle, with its owner, by
 * itself, by refusal or by an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/FrameTask.h"
#include "platform/time/Clock.h"

namespace {

using engine::Clock;
using engine::Ref;
using engine::Runtime;
using engine::SceneObject;
using engine::Task;
using engine::TaskHandle;
using testing::ElementsAre;

// Runs its tasks and keeps a journal of what they did, stamped with the frame number.
struct Host : engine::Component {
    std::vector<std::string> journal;
    void Note(const std::string& what) {
        journal.push_back(what + "@" + std::to_string(Clock::FrameCount()));
    }
};

// Goes through the three timed waits in turn, with a note after each. The coroutine keeps only a
// reference to the host, so it relies on being ended before the host goes away.
Task Waits(Host& host) {
    host.Note("start");
    co_await engine::NextFrame();
    host.Note("next");
    co_await engine::WaitSeconds(0.05);
    host.Note("scaled");
    co_await engine::WaitRealSeconds(0.05);
    host.Note("real");
}

class FrameTaskTest : public enginetest::EngineTest {
protected:
    Host& MakeHost(const char* name = "host") { return SceneObject::Create(name).AddComponent<Host>(); }
};

TEST_F(FrameTaskTest, RunsAtOnceUntilItsFirstWaitThenResumesWhenDue) {
    Host& host = MakeHost();
    // Moves the clock to frame 1 first, so "start@1" shows that the body ran within StartTask and
    // not in a later frame.
    Runtime::RunFrame(0.01);
    TaskHandle handle = host.StartTask(Waits(host));
    EXPECT_THAT(host.journal, ElementsAre("start@1"));
    EXPECT_TRUE(engine::TaskScheduler::IsRunning(handle));
    Runtime::RunFrame(0.01);  // frame 2: next
    // From here game time runs at half speed, which separates the scaled wait from real time: 0.05
    // s of it takes three frames of 0.04 s.
    Clock::SetTimeScale(0.5);
    Runtime::RunFrame(0.04);  // frame 3: 0.02 scaled
    Runtime::RunFrame(0.04);  // frame 4: 0.04
    Runtime::RunFrame(0.04);  // frame 5: 0.06 >= 0.05, scaled wait over
    Clock::SetTimeScale(0);
    Runtime::RunFrame(0.03);  // frame 6: real 0.03
    Runtime::RunFrame(0.03);  // frame 7: real 0.06, real wait over although game time stands still
    EXPECT_THAT(host.journal, ElementsAre("start@1", "next@2", "scaled@5", "real@7"));
    EXPECT_FALSE(engine::TaskScheduler::IsRunning(handle));
}

TEST_F(FrameTaskTest, WaitUntilChecksFromTheNextFrame) {
    Host& host = MakeHost();
    bool ready = true;
    // The lambda captures nothing and takes its objects as parameters. The closure is gone after
    // this statement while the coroutine lives on, so captures would dangle; parameters are kept
    // in the coroutine's frame.
    host.StartTask([](Host& h, bool& flag) -> Task {
        co_await engine::WaitUntil([&flag] { return flag; });
        h.Note("ready");
        flag = false;
        co_await engine::WaitUntil([&flag] { return flag; });
        h.Note("again");
    }(host, ready));
    // The flag is already true, yet the wait does not pass at once: the condition is first asked
    // in the next frame.
    EXPECT_TRUE(host.journal.empty());
    // The first of these frames passes the first wait and clears the flag; the other two find it
    // false. Setting it again lets frame 4 through.
    Frames(3);
    ready = true;
    Frames(1);
    EXPECT_THAT(host.journal, ElementsAre("ready@1", "again@4"));
}

Task Forever(Host& host) {
    while (true) {
        host.Note("tick");
        co_await engine::NextFrame();
    }
}

TEST_F(FrameTaskTest, StoppedByHandleByStopAllAndByDisablingTheOwner) {
    struct Case {
        const char* how;
        std::function<void(Host&, TaskHandle)> stop;
    };
    for (const Case& c : std::vector<Case>{
             {"handle", [](Host&host, TaskHandle handle) { host.StopTask(handle); }},
             {"stop all", [](Host&host, TaskHandle) { host.StopAllTasks(); }},
             {"disable", [](Host&host, TaskHandle) { host.SetEnabled(false); }},
             {"deactivate", [](Host&host, TaskHandle) { host.Object().SetActive(false); }},
         }) {
        // Each case gets a world of its own, so a task left by one cannot disturb the next.
        Runtime::Shutdown();
        Host& host = MakeHost();
        TaskHandle handle = host.StartTask(Forever(host));
        // Gives three ticks in all: one inside StartTask and one in each frame. The final count of
        // 3 rests on this.
        Frames(2);
        c.stop(host, handle);
        EXPECT_FALSE(engine::TaskScheduler::IsRunning(handle)) << c.how;
        host.SetEnabled(true);
        host.Object().SetActive(true);
        Frames(2);
        EXPECT_EQ(host.journal.size(), 3u) << c.how;  // never resumed again, not even when re-enabled
    }
}

// Counts its live instances, so a task frame destroyed early shows up.
struct Witness {
    // Goes back to zero only if the coroutine frame is really destroyed, since the witness lives
    // in it as a local.
    static inline int alive = 0;
    Witness() { ++alive; }
    ~Witness() { --alive; }
};

TEST_F(FrameTaskTest, NeverOutlivesItsObject) {
    Host& host = MakeHost();
    Ref<Host> ref(host);
    host.StartTask([](Host& h) -> Task {
        Witness witness;
        while (true) {
            co_await engine::WaitSeconds(0.01);
            h.Note("tick");  // would touch freed memory after the object is gone
        }
    }(host));
    // The witness already exists because the body ran up to its first wait inside StartTask.
    EXPECT_EQ(Witness::alive, 1);
    Frames(1);
    engine::Destroy(host.Object());
    // Destroy only marks the object; this frame carries it out and must take the suspended task
    // along.
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Witness::alive, 0);
    EXPECT_EQ(engine::TaskScheduler::RunningCount(), 0u);
    // Extra frames give a task wrongly kept a chance to resume on the freed host.
    Frames(3);
}

TEST_F(FrameTaskTest, ATaskMayStopItselfAndStartOthers) {
    Host& host = MakeHost();
    host.StartTask([](Host& h) -> Task {
        co_await engine::NextFrame();
        // The inner task runs at once up to its own wait, so "inner@1" comes before the outer one
        // goes on. The stop then catches it while it is waiting, and "inner again" is never
        // written.
        h.StartTask([](Host& inner) -> Task {
            inner.Note("inner");
            co_await engine::NextFrame();
            inner.Note("inner again");
        }(h));
        h.StopAllTasks();  // stops both; the running one once it next waits
        h.Note("after stop");
        co_await engine::NextFrame();
        h.Note("never");
    }(host));
    Frames(4);
    EXPECT_THAT(host.journal, ElementsAre("inner@1", "after stop@1"));
}

TEST_F(FrameTaskTest, RefusedOnAnInactiveComponent) {
    Host& host = MakeHost();
    host.SetEnabled(false);
    engine::Log::SetStandardErrorEnabled(false);
    TaskHandle handle = host.StartTask(Forever(host));
    engine::Log::SetStandardErrorEnabled(true);
    EXPECT_FALSE(handle);
    // Calling Forever only creates the task. The empty journal shows that a refused task does not
    // run even its first step.
    EXPECT_TRUE(host.journal.empty());
}

TEST_F(FrameTaskTest, AnExceptionEndsTheTaskWithALogLine) {
    Host& host = MakeHost();
    std::vector<std::string> logged;
    engine::ScopedLogSubscription subscription([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Exception) {
            logged.emplace_back(message);
        }
    });
    engine::Log::SetStandardErrorEnabled(false);
    // Throws after a wait, so the exception leaves the body while the scheduler is resuming it and
    // not inside StartTask.
    TaskHandle handle = host.StartTask([]() -> Task {
        co_await engine::NextFrame();
        throw std::runtime_error("task failed");
    }());
    // Frame 1 throws; frame 2 shows that the scheduler still works and that the dead task is not
    // resumed and logged again.
    Frames(2);
    engine::Log::SetStandardErrorEnabled(true);
    EXPECT_FALSE(engine::TaskScheduler::IsRunning(handle));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("task failed"), std::string::npos);
}

}  // namespace

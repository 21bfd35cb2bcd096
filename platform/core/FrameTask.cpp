/*
 * Runs coroutine tasks on behalf of components. Start puts the coroutine in a slot and resumes it
 * at once; each wait writes its kind, frame and deadline into the promise, and ResumeDue continues
 * the tasks whose wait is over. A finished or stopped slot is emptied but stays in the vector, so
 * indexes hold while tasks start and stop one another. Compact removes the empty slots, which
 * shifts the indexes, so it does not belong inside a loop over them.
 */
#include "platform/core/FrameTask.h"

#include <exception>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/time/Clock.h"

namespace engine {
namespace {

// An empty coroutine means the task is over and the slot awaits Compact. While running is set, the
// coroutine is executing and must not be destroyed.
struct TaskSlot {
    std::uint64_t id = 0;
    Task::Handle coroutine;
    const Component* owner = nullptr;
    bool running = false;
    bool stopRequested = false;
};

struct SchedulerState {
    std::vector<TaskSlot> slots;
    std::uint64_t nextId = 0;
    bool hasFinishedSlots = false;
};

// Never freed: components left at exit still stop their tasks during static destruction.
SchedulerState& State() {
    static auto* state = new SchedulerState;
    return *state;
}

void Finish(std::size_t index) {
    auto& state = State();
    TaskSlot& slot = state.slots[index];
    Task::Handle coroutine = slot.coroutine;
    slot.coroutine = {};
    slot.owner = nullptr;
    state.hasFinishedSlots = true;
    // Destroying the frame runs destructors of the task's locals, which may start or stop other
    // tasks; the slot is already cleared by then.
    coroutine.destroy();
}

// Stopping a task that is executing right now (it stopped itself or disabled its owner) waits
// until it suspends; it is then destroyed without being resumed again.
void RequestStop(std::size_t index) {
    TaskSlot& slot = State().slots[index];
    if (!slot.coroutine) {
        return;
    }
    if (slot.running) {
        slot.stopRequested = true;
    } else {
        Finish(index);
    }
}

void Resume(std::size_t index) {
    auto& slots = State().slots;
    slots[index].running = true;
    Task::Handle coroutine = slots[index].coroutine;
    coroutine.resume();
    // The slot vector may have grown while the task ran; index again.
    slots[index].running = false;
    if (coroutine.done() || slots[index].stopRequested) {
        Finish(index);
    }
}

bool IsDue(const detail::WaitState& wait) {
    // No task resumes in the frame it suspended in, even for a wait of zero seconds: suspended in
    // frame 7, it is first considered in frame 8.
    if (Clock::FrameCount() <= wait.suspendedInFrame) {
        return false;
    }
    switch (wait.kind) {
        case detail::WaitKind::None:
        case detail::WaitKind::Frame:
            return true;
        case detail::WaitKind::ScaledSeconds:
            // The slack lets a deadline that lies just ahead count as reached, so rounding does
            // not cost another frame.
            return Clock::Time() + Clock::kDeadlineSlackSeconds >= wait.until;
        case detail::WaitKind::RealSeconds:
            return Clock::RealTimeSinceStartup() + Clock::kDeadlineSlackSeconds >= wait.until;
        case detail::WaitKind::Until:
            // An empty condition counts as met, since calling it would throw.
            return !wait.condition || wait.condition();
    }
    return true;
}

}  // namespace

void Task::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type. Nothing leaves this function, so the coroutine goes on
        // to its end and Resume finds it done and frees it.
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, std::string("Frame task ended by an exception: ") + error.what());
    } catch (...) {
        Log::Write(LogLevel::Exception, "Frame task ended by an unknown exception");
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        // The coroutine held so far has no other owner, so it is destroyed before the new one is
        // taken over.
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Task::~Task() {
    if (handle_) {
        handle_.destroy();
    }
}

// Gives up ownership: the Task's destructor then leaves the coroutine alone, and the caller must
// see that it is destroyed, as Finish does.
Task::Handle Task::Release() {
    Handle handle = handle_;
    handle_ = {};
    return handle;
}

void detail::WaitAwaiter::await_suspend(Task::Handle handle) {
    WaitState& wait = handle.promise().wait;
    wait.kind = kind;
    wait.suspendedInFrame = Clock::FrameCount();
    // Real waits count from the real clock and the rest from scaled time: 2 scaled seconds begun
    // at 10 end at 12. Kinds without a deadline ignore the value.
    wait.until =
        kind == WaitKind::RealSeconds ? Clock::RealTimeSinceStartup() + seconds : Clock::Time() + seconds;
    wait.condition = std::move(condition);
}

TaskHandle TaskScheduler::Start(Component& owner, Task task) {
    // On refusal the coroutine still belongs to the parameter and is destroyed with it.
    if (!owner.IsActiveAndEnabled()) {
        Log::Warning("Frame task not started: its component is not active and enabled");
        return {};
    }
    Task::Handle coroutine = task.Release();
    if (!coroutine) {
        return {};
    }
    auto& state = State();
    TaskSlot slot;
    slot.id = ++state.nextId;
    slot.coroutine = coroutine;
    slot.owner = &owner;
    state.slots.push_back(slot);
    // Made before the first resume, as the slot may be finished by the time Resume returns. A task
    // that never waits yields a handle for which IsRunning is false.
    TaskHandle handle{slot.id};
    Resume(state.slots.size() - 1);
    return handle;
}

void TaskScheduler::Stop(TaskHandle handle) {
    auto& slots = State().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].id == handle.id) {
            RequestStop(i);
            return;
        }
    }
}

void TaskScheduler::StopAllOwnedBy(const Component& owner) {
    auto& slots = State().slots;
    // The size is read on each pass, so a task started for this owner by the locals of a stopped
    // one is stopped too.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].owner == &owner) {
            RequestStop(i);
        }
    }
}

bool TaskScheduler::IsRunning(TaskHandle handle) {
    for (const TaskSlot& slot : State().slots) {
        if (slot.id == handle.id) {
            // A task asked to stop while executing already counts as ended, though its code runs
            // on to the next suspension.
            return static_cast<bool>(slot.coroutine) && !slot.stopRequested;
        }
    }
    return false;
}

std::size_t TaskScheduler::RunningCount() {
    std::size_t count = 0;
    for (const TaskSlot& slot : State().slots) {
        count += slot.coroutine && !slot.stopRequested ? 1 : 0;
    }
    return count;
}

void TaskScheduler::ResumeDue() {
    auto& slots = State().slots;
    // Tasks started during the loop lie beyond this count; Start has already run them to their
    // first wait.
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        // The running test keeps a nested call from resuming a coroutine that is already
        // executing, which is undefined behaviour.
        if (slots[i].coroutine && !slots[i].running && IsDue(slots[i].coroutine.promise().wait)) {
            Resume(i);
        }
    }
}

void TaskScheduler::Compact() {
    auto& state = State();
    if (!state.hasFinishedSlots) {
        return;
    }
    std::erase_if(state.slots, [](const TaskSlot& slot) { return !slot.coroutine; });
    state.hasFinishedSlots = false;
}

void TaskScheduler::StopAll() {
    auto& slots = State().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        RequestStop(i);
    }
    Compact();
}

}  // namespace engine

#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Component;

namespace detail {
enum class WaitKind : std::uint8_t { None, Frame, ScaledSeconds, RealSeconds, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    std::uint64_t suspendedInFrame = 0;
    double until = 0;
    std::function<bool()> condition;
};
}  // namespace detail

// A frame task: a coroutine that the engine resumes across frames.
//
//     engine::Task Blink(Lamp& lamp) {
//         while (true) {
//             lamp.Toggle();
//             co_await engine::WaitSeconds(0.5);
//         }
//     }
//     StartTask(Blink(*this));
//
// A task belongs to the component that started it and is stopped by StopTask, StopAllTasks,
// and when the component is disabled or destroyed; it is never resumed after that. Every wait
// lasts at least until the next frame; waits are checked after the frame callbacks.
class Task {
public:
    struct promise_type {
        detail::WaitState wait;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    // A task that was never started is simply dropped.
    ~Task();

    // Hands the coroutine over to the scheduler.
    Handle Release();

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Identifies a started task; stays valid (and reads as not running) after the task ends.
struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(TaskHandle, TaskHandle) = default;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle handle);
    void await_resume() const {}
};
}  // namespace detail

// Resume after `seconds` of scaled time (frozen while the time scale is 0).
inline detail::WaitAwaiter WaitSeconds(double seconds) {
    return {detail::WaitKind::ScaledSeconds, seconds, {}};
}
// Resume after `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
    return {detail::WaitKind::RealSeconds, seconds, {}};
}
// Resume in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {detail::WaitKind::Frame, 0, {}};
}
// Resume in the first later frame in which `condition` holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {detail::WaitKind::Until, 0, std::move(condition)};
}

// The scheduler behind Component::StartTask; the Runtime drives it.
class TaskScheduler {
public:
    static TaskHandle Start(Component& owner, Task task);
    static void Stop(TaskHandle handle);
    static void StopAllOwnedBy(const Component& owner);
    static bool IsRunning(TaskHandle handle);
    static std::size_t RunningCount();

    // Resumes every task whose wait is over; tasks started during this call wait for the next.
    static void ResumeDue();
    // Drops finished slots; called when no task is running.
    static void Compact();
    // Stops every task (end of run, tests).
    static void StopAll();
};

}  // namespace engine
